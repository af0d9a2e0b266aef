/*
 * Fills a track up to the value's fraction and turns a press or drag back into a value, both
 * measured along the same inset track.
 */
#include "engine/ui/slider.h"

#include "engine/ui/painter.h"

namespace pg::ui {

float Slider::Fraction() const { return InverseLerp(minValue, maxValue, value); }

void Slider::Draw(Painter& painter, const DrawState& state) {
  const Area track = GetRect().LocalArea().Inset(inset);
  const Vec2 end = track.At({Fraction(), 0.5f});
  // A sliver would lose its round ends.
  const float right = std::max(end.x, track.min.x + track.Size().y);
  if (Fraction() > 0) painter.DrawPanel(state, {track.min, {right, track.max.y}}, fillStyle);
  if (handleSize > 0) painter.DrawPanel(state, Area::Around(end, Vec2(handleSize)), handleStyle);
}

void Slider::OnDrag(Vec2 point) {
  const Area track = GetRect().LocalArea().Inset(inset);
  const float chosen = Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, point.x));
  // The new value is stored before listeners hear of it, and a drag that leaves it unchanged
  // raises nothing.
  if (std::exchange(value, chosen) != chosen) onChanged.Raise(value);
}

}  // namespace pg::ui
