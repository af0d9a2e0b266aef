#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/geometry.h"

namespace pg {

// On a name tag, beside `PlayerName`: the label fades while it covers the player's ball or the cup of the hole on
// screen, so that a ghost's name never hides what the player aims at, and while the match's controls (its hint, plates
// and buttons) lie over it, so that each is read through the other.
class NameTagFade : public Component {
 public:
  static constexpr float kCoveringAlpha = 0.25f;

  float Alpha() const { return alpha; }

 private:
  void OnLateUpdate() override;
  // The label's bounds in pixels; none while a corner is behind the camera.
  std::optional<ui::Area> LabelOnScreen() const;
  bool UnderControls(const ui::Area& label) const;

  float alpha = 1;
  Ref<Object> cup;
  int cupOfHole = -1;
};

}  // namespace pg
