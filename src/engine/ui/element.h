#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace pg::ui {

class Painter;
struct DrawState;

// A component that shows something in its object's Rect, or takes touches there.
class Element : public Component {
 public:
  // The object's rectangle, added if it has none.
  Rect& GetRect() const;

  // What kFit comes to. The height may depend on the width that layout chose.
  virtual float ContentWidth() { return 0; }
  virtual float ContentHeight(float /*width*/) { return 0; }
  virtual void OnLaidOut() {}
  virtual void Draw(Painter& /*painter*/, const DrawState& /*state*/) {}
  virtual bool BlocksTouches() const { return false; }
  virtual bool HidesBehindScenery() const { return false; }
};

enum class DepthTest { kLessOrEqual, kAlways };

// How a graphic in the world meets the scene.
struct GraphicMaterial {
  DepthTest depthTest = DepthTest::kLessOrEqual;
};

// A panel, picture or text.
class Graphic : public Element {
 public:
  Graphic();

  std::shared_ptr<const GraphicMaterial> material;  // All graphics start with the same one.

  virtual const char* TypeName() const = 0;
  bool HidesBehindScenery() const override { return material && material->depthTest != DepthTest::kAlways; }
};

}  // namespace pg::ui
