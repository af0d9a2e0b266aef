#pragma once

#include "engine/ui/element.h"
#include "engine/ui/style.h"

namespace pg::ui {

// A rounded, outlined, shaded rectangle.
class Panel : public Graphic {
 public:
  explicit Panel(const PanelStyle& style = {}) : style(style) {}

  PanelStyle style;
  Color color{1, 1, 1, 1};  // Multiplies the style's colours.
  bool blocksTouches = true;
  bool reachesWindowSides = false;  // For a bar along the top or bottom: it goes on beside the canvas of a wide window.

  const char* TypeName() const override { return "Panel"; }
  void Draw(Painter& painter, const DrawState& state) override;
  bool BlocksTouches() const override { return blocksTouches; }
};

}  // namespace pg::ui
