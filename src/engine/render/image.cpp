/*
 * Makes images that hold either finished pixels or a recipe for photographing a model, and tells
 * their size without running the recipe.
 */
#include "engine/render/image.h"

namespace pg {

ImagePtr Image::FromBitmap(Bitmap bitmap) { return std::make_shared<Image>(std::move(bitmap)); }

ImagePtr Image::FromFile(const std::filesystem::path& file) {
  std::optional<Bitmap> bitmap = Bitmap::Load(file);
  return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

ImagePtr Image::FromModel(std::function<Model()> makeModel, Photo photo) {
  return std::make_shared<Image>(Subject{std::move(makeModel), photo});
}

ImagePtr Image::FromMesh(MeshPtr mesh, Photo photo) {
  // The lambda shares ownership of the mesh, keeping it alive until the image is drawn.
  return FromModel([mesh] { return Model{{.mesh = mesh}}; }, photo);
}

glm::ivec2 Image::Size() const {
  const Bitmap* bitmap = Pixels();
  return bitmap ? glm::ivec2(bitmap->width, bitmap->height) : ToPhotograph()->photo.size;
}

}  // namespace pg
