#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/curve.h"

namespace pg {

namespace ui {
class Button;
class Glyph;
class Panel;
class Text;
}  // namespace ui
class Player;

// The colour of a draw of 0 to 1, from gentle to full.
Color DrawColor(float draw);

// Stands at the ball and faces where the camera does, which is where a stroke would go.
class AimPivot : public Component {
 public:
  Ref<Player> ball;

 private:
  void OnLateUpdate() override;
};

// Lays its children out as a dotted line along the floor, ahead of a ball that is ready, up to the second wall. While
// the simulated phone is drawn back, the dots that such a stroke would pass on level ground light up.
class AimLine : public Component {
 public:
  Ref<Player> ball;
  float ballRadius = 0;
  float spacing = 0.1f;
  Curve rollDistance;  // By launch speed.

 private:
  void OnLateUpdate() override;

  void Retrace();
  void Trace(Vec3 at, Vec3 heading);

  std::vector<std::optional<Vec3>> points;  // One for each dot; none where the line crosses a hole in the floor.
  Vec4 traced{0};                           // The ball's position and the heading that they belong to.
  double tracedAt = 0;
};

// The part of the controls that follows the swing: the shoot button's face, the gauge of the draw and the hint.
class SwingDisplay : public Component {
 public:
  Ref<ui::Glyph> shootIcon;
  Ref<Object> gauge;
  Ref<ui::Panel> gaugeFill;
  float gaugeLength = 0;
  Ref<ui::Text> gaugeText;
  Ref<ui::Text> hint;  // Its parent is hidden while there is nothing to say. A scene with hints of its own unsets it.
  std::string aimHint, mouseHint, phoneHint, keySteerHint, tiltSteerHint;

 private:
  void OnLateUpdate() override;
};

// Space presses the shoot button, so that holding and releasing it is a whole stroke.
class MatchKeys : public Component {
 public:
  Ref<ui::Button> shootButton;

 private:
  void OnUpdate() override;
};

}  // namespace pg
