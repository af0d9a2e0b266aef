/*
 * Draws a panel's rectangle, tinted and if asked widened to the window's sides.
 */
#include "engine/ui/panel.h"

#include "engine/input/input.h"
#include "engine/ui/painter.h"

namespace pg::ui {

void Panel::Draw(Painter& painter, const DrawState& state) {
  DrawState tinted = state.Tinted(color);
  Area area = GetRect().LocalArea();
  if (reachesWindowSides) {
    tinted.clip.min.x = 0;
    tinted.clip.max.x = Service<Input>().ScreenSize().x;
    // Grows it by a whole window width per side; the clip cuts the rest.
    area = area.Inset({-tinted.clip.max.x / state.projection.PixelsPerUnit(), 0});
  }
  painter.DrawPanel(tinted, area, style);
}

}  // namespace pg::ui
