#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/style.h"

namespace pg::ui {

// A bar filled from the left; a Panel on the same object is its track. One that is not interactable is a progress bar.
class Slider : public Control {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  Event<float> onChanged;  // By the player.

  PanelStyle fillStyle;
  PanelStyle handleStyle;
  float inset = 0;       // Between the track's edge and the fill.
  float handleSize = 0;  // 0 for none.

  float Fraction() const;

  void Draw(Painter& painter, const DrawState& state) override;
  bool LooksDisabled() const override { return !interactable && handleSize > 0; }
  bool BlocksTouches() const override { return interactable; }
  bool TakesDrag(Vec2) const override { return true; }
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
};

}  // namespace pg::ui
