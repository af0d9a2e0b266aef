#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/interface_pass.h"
#include "engine/ui/geometry.h"

namespace pg::ui {

// Colours are premultiplied; lengths are in pixels.
struct Vertex {
  Vec3 position;
  Vec2 point;  // Text: in the atlas. Shapes and images: from their middle.
  Color color;
  Vec4 other;   // Shapes: the outline's colour. Images: the texture coordinate, then how grey.
  Vec4 shape;   // Half the size, the radius, the outline's width.
  Vec3 relief;  // Shapes: the lip, the shadow's reach, the shadow's opacity.
};

using Quad = std::array<Vertex, 4>;  // Bottom left, bottom right, top left, top right.

// What must be the same for quads to be drawn in one call.
struct BatchKey {
  enum class Kind { kOpaque, kFlat, kShape, kText, kImage, kModels };

  Kind kind;
  Area clip;
  bool depthTested = false;
  std::shared_ptr<const Image> image;
  Object* models = nullptr;

  bool operator==(const BatchKey&) const = default;
};

struct Batch {
  BatchKey key;
  std::vector<Area> covered;
  std::vector<std::uint32_t> indices;
  View view;  // For models.
};

// Gathers a frame's quads into few draw calls, which are dear in software: a quad joins an earlier batch of its kind
// whenever nothing drawn since lies under it.
class Batches {
 public:
  void Clear(Area newWindow);
  void Add(BatchKey key, std::span<const Quad> quads);
  void AddModels(BatchKey key, Area viewport, const View& view);

  const std::vector<Batch>& All() const { return batches; }
  const std::vector<Vertex>& Vertices() const { return vertices; }

 private:
  Batch& BatchFor(const BatchKey& key, const Area& bounds);

  Area window;
  std::vector<Batch> batches;
  std::vector<Vertex> vertices;
};

}  // namespace pg::ui
