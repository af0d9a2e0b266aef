#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "engine/render/atmosphere.h"
#include "engine/render/bitmap.h"
#include "engine/render/model.h"

namespace pg {

// How a model is photographed.
struct Photo {
  glm::ivec2 size{256, 256};
  Vec3 viewAngles{20, 205, 0};  // The camera's Euler angles; the default shows the +Z side from a little above.
  float fieldOfView = 24;       // Vertical, in degrees.
  // Without a target the camera stands where the model just fills the picture, and `zoom` enlarges that.
  std::optional<Vec3> target;
  float distance = 10;
  float zoom = 1;
  // With an atmosphere this is a landscape with a sky, fog and the sun below. Without one it is an icon: a transparent
  // background, a light over the shoulder and an ink line.
  std::optional<Atmosphere> atmosphere;
  Vec3 sunAngles{50, -35, 0};
  Color sunColor = Rgb(0xfff5db);
};

class Image;
using ImagePtr = std::shared_ptr<const Image>;

// A picture for the interface or for particles. It needs no graphics context until a renderer draws it.
class Image {
 public:
  struct Subject {
    std::function<Model()> makeModel;
    Photo photo;
  };

  explicit Image(std::variant<Bitmap, Subject> source) : source(std::move(source)) {}

  static ImagePtr FromBitmap(Bitmap bitmap);
  // Null when the file is missing, is no PNG or JPEG, or is too large.
  static ImagePtr FromFile(const std::filesystem::path& file);
  // `makeModel` runs when the image is first drawn, if ever.
  static ImagePtr FromModel(std::function<Model()> makeModel, Photo photo = {});
  static ImagePtr FromMesh(MeshPtr mesh, Photo photo = {});

  glm::ivec2 Size() const;
  float Aspect() const { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }

  // Exactly one of these is not null.
  const Bitmap* Pixels() const { return std::get_if<Bitmap>(&source); }
  const Subject* ToPhotograph() const { return std::get_if<Subject>(&source); }

 private:
  std::variant<Bitmap, Subject> source;
};

}  // namespace pg
