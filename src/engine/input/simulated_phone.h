#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace pg {

// What the mouse and the keys ask of the simulated phone in one frame.
struct PhoneControls {
  std::optional<float> drag;  // How far a touch has gone down, in portrait heights (`PortraitHeight`).
  bool released = false;      // That touch ends in this frame.
  bool drawKey = false;
  bool abort = false;
  float roll = 0;  // -1 (left) to 1.
};

// Stands in for the sensors on a desktop: a pendulum that is drawn back and, when let go, swings through its rest pose
// at a steady rate set by how far back it went.
//
// It moves one sixtieth of a second per frame, however long the frame took. Rules that sum its rate per frame therefore
// see the same swing at any frame rate.
class SimulatedPhone {
 public:
  static constexpr float kFullDrag = 0.26f;  // Portrait heights for a full draw.

  // Radians per second for a draw of 0 to 1, and back.
  static float SwingRate(float draw);
  static float DrawFor(float swingRate);

  // 0 to 1 while it is held back far enough to swing when let go, else 0.
  float Draw() const { return draw; }
  bool Swinging() const { return swingRate > 0; }
  glm::vec3 RotationRate() const { return {pitchRate, 0, 0}; }
  glm::vec3 Acceleration() const;

  void Advance(const PhoneControls& controls, float dt);
  void Recentre();

 private:
  void FollowDraw(const PhoneControls& controls, float dt);

  float draw = 0;
  float keySeconds = 0;
  float swingRate = 0;
  float pitch = 0;  // Radians; negative is back.
  float pitchRate = 0;
  float roll = 0;
};

}  // namespace pg
