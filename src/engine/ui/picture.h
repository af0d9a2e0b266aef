#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/ui/element.h"

namespace pg {
class Image;
}

namespace pg::ui {

// Shows an image, or nothing while it has none.
class Picture : public Graphic {
 public:
  enum class Fit {
    kContain,  // Whole, as large as fits.
    kCover,    // Cropped to fill the rectangle.
    kStretch,
  };

  explicit Picture(std::shared_ptr<const Image> image = nullptr, Fit fit = Fit::kContain)
      : image(std::move(image)), fit(fit) {}

  std::shared_ptr<const Image> image;
  Fit fit;
  Color color{1, 1, 1, 1};  // Multiplies the image.
  float radius = 0;

  float ContentHeight(float width) override;
  const char* TypeName() const override { return "Picture"; }
  void Draw(Painter& painter, const DrawState& state) override;
};

// Shows the meshes and particles under its object, as seen from -Z without perspective, one canvas unit to a unit of
// the object. Scale the parent of a model up to size, and put the model on the interface layer.
class ModelView : public Element {
 public:
  float tilt = 0;  // Degrees by which it is seen from above.

  void Draw(Painter& painter, const DrawState& state) override;
};

}  // namespace pg::ui
