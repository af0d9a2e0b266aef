#include "engine/input/simulated_phone.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pg {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kDeadDraw = 0.03f;  // Less than this is a click, or a change of mind.
constexpr float kKeyDrawSeconds = 1.8f;

// Radians.
constexpr float kBackPitch = -0.26f;
constexpr float kThroughPitch = 0.08f;
constexpr float kFullRoll = 0.55f;

// Radians per second.
constexpr float kSlowestSwing = 0.12f;
constexpr float kFastestSwing = 9;
constexpr float kRollRate = 3;

// Above 1, so that more of the draw goes to the soft swings, where a small difference matters most.
constexpr float kDrawCurve = 1.5f;

}  // namespace

float SimulatedPhone::SwingRate(float draw) {
  const float live = std::clamp((draw - kDeadDraw) / (1 - kDeadDraw), 0.0f, 1.0f);
  return std::lerp(kSlowestSwing, kFastestSwing, std::pow(live, kDrawCurve));
}

float SimulatedPhone::DrawFor(float swingRate) {
  const float share = std::clamp((swingRate - kSlowestSwing) / (kFastestSwing - kSlowestSwing), 1e-5f, 1.0f);
  return std::lerp(kDeadDraw, 1.0f, std::pow(share, 1 / kDrawCurve));
}

glm::vec3 SimulatedPhone::Acceleration() const {
  return {std::sin(roll) * std::cos(pitch), -std::sin(pitch), -std::cos(roll) * std::cos(pitch)};
}

void SimulatedPhone::Advance(const PhoneControls& controls, float dt) {
  roll += std::clamp(controls.roll * kFullRoll - roll, -kRollRate * dt, kRollRate * dt);

  if (pitch >= kThroughPitch) swingRate = 0;
  if (!Swinging()) FollowDraw(controls, dt);
  pitchRate = Swinging() ? swingRate : (draw * kBackPitch - pitch) * kFramesPerSecond;
  pitch += pitchRate / kFramesPerSecond;
}

void SimulatedPhone::FollowDraw(const PhoneControls& controls, float dt) {
  const bool keyReleased = keySeconds > 0 && !controls.drawKey;
  if (controls.drawKey) keySeconds += dt;
  const float wanted = keySeconds > 0 ? keySeconds / kKeyDrawSeconds : controls.drag.value_or(0) / kFullDrag;
  draw = controls.abort || wanted < kDeadDraw ? 0 : std::min(wanted, 1.0f);

  if (!controls.drawKey) keySeconds = 0;
  if (draw > 0 && (keyReleased || (controls.released && !controls.drawKey))) {
    swingRate = SwingRate(std::exchange(draw, 0.0f));
  }
}

// A draw under way goes on from the new rest: a held key keeps its time, as a held touch keeps its distance.
void SimulatedPhone::Recentre() { draw = swingRate = pitch = pitchRate = 0; }

}  // namespace pg
