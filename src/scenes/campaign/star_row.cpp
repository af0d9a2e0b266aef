/*
 * Lays out three star sockets with hidden golden stars over them, which other code switches on.
 */
#include "scenes/campaign/campaign.h"
#include "scenes/kit/kit.h"

namespace pg {

StarRow::StarRow(const Widget& parent, float size, Color socket)
    : row(parent.Box("Stars").Size(3 * size, size)), filled(row.Box("Filled")) {
  const Widget sockets = row.Box("Sockets");
  // `filled` was created first, so the sockets move ahead of it to be drawn beneath the golden
  // stars.
  sockets.Owner().SetSiblingIndex(0);
  for (const float place : {-size, 0.f, size}) {
    sockets.Icon("star", 1.1f * size).At(Anchor::kCenter, {place, 0}).Tint(socket);
    const Widget star = filled.Icon("star", 1.1f * size).At(Anchor::kCenter, {place, 0}).Tint(style::color::kGold);
    star.Hidden().Get<ui::Glyph>().outline = style::color::kInk;
  }
}

}  // namespace pg
