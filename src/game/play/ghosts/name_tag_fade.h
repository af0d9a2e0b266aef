#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pg {

// On a name tag, beside `PlayerName`: the label fades while it covers the player's ball or the cup of the hole on
// screen, so that a ghost's name never hides what the player aims at.
class NameTagFade : public Component {
 public:
  static constexpr float kCoveringAlpha = 0.25f;

  float Alpha() const { return alpha; }

 private:
  void OnLateUpdate() override;
  bool Covers(Vec3 point) const;

  float alpha = 1;
  Ref<Object> cup;
  int cupOfHole = -1;
};

}  // namespace pg
