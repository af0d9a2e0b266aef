/*
 * Draws pictures fitted to their rectangles, and hands model views to the painter.
 */
#include "engine/ui/picture.h"

#include "engine/render/image.h"
#include "engine/ui/painter.h"

namespace pg::ui {

float Picture::ContentHeight(float width) { return image && GetRect().size.y == kFit ? width / image->Aspect() : 0; }

void Picture::Draw(Painter& painter, const DrawState& state) {
  Area area = GetRect().LocalArea();
  if (!image || area.Empty()) return;
  const Vec2 pixels = image->Size();
  const Vec2 scales = area.Size() / pixels;
  Area part{{0, 0}, {1, 1}};
  // 200x100 pixels in a 100x100 area are drawn 100x50.
  if (fit == Fit::kContain) area = Area::Around(area.Center(), pixels * std::min(scales.x, scales.y));
  // Crops the source instead: 200x100 pixels in a 100x100 area show the middle half, a part of
  // 0.5x1.
  if (fit == Fit::kCover) part = Area::Around(part.Center(), scales / std::max(scales.x, scales.y));
  painter.DrawImage(state.Tinted(color), area, image, part, radius);
}

void ModelView::Draw(Painter& painter, const DrawState& state) {
  painter.DrawModels(state, GetRect().LocalArea(), Owner(), tilt);
}

}  // namespace pg::ui
