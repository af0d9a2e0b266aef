/*
 * Rectangles are added on demand, and graphics begin with one shared material that is made only
 * once.
 */
#include "engine/ui/element.h"

namespace pg::ui {

Vec3 Rect::WorldCenter() const { return Owner().ToWorld({LocalArea().Center(), 0}); }

Rect& Element::GetRect() const { return Owner().GetOrAdd<Rect>(); }

Graphic::Graphic() {
  static const auto shared = std::make_shared<const GraphicMaterial>();
  material = shared;
}

}  // namespace pg::ui
