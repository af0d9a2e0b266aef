#include "engine/ui/panel.h"

#include "engine/ui/painter.h"

namespace pg::ui {

void Panel::Draw(Painter& painter, const DrawState& state) {
  painter.DrawPanel(state.Tinted(color), GetRect().LocalArea(), style);
}

}  // namespace pg::ui
