#pragma once

#include <memory>

#include "engine/ui/geometry.h"
#include "engine/ui/style.h"

namespace pg {
class Image;
class Object;
}  // namespace pg

namespace pg::ui {

struct TextBlock;

// What an element inherits from the objects above it.
struct DrawState {
  Projection projection;
  Area clip;  // In pixels.
  Color tint{1, 1, 1, 1};
  bool grey = false;
  float depth = -1;  // In clip space, to be tested against the scene; -1 is in front of everything.

  DrawState Tinted(Color color) const { return {projection, clip, tint * color, grey, depth}; }
};

// Receives the interface from back to front. Areas are in the object's own plane.
class Painter {
 public:
  virtual void DrawPanel(const DrawState& state, Area area, const PanelStyle& style) = 0;
  // `part` is the part of the image that is shown, in 0..1 from its bottom left.
  virtual void DrawImage(const DrawState& state, Area area, const std::shared_ptr<const Image>& image, Area part,
                         float radius) = 0;
  virtual void DrawText(const DrawState& state, Area area, const TextBlock& block, const TextStyle& style) = 0;
  virtual void DrawModels(const DrawState& state, Area area, Object& root, float tilt) = 0;

 protected:
  ~Painter() = default;
};

}  // namespace pg::ui
