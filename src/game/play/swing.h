#pragma once

#include <vector>

#include "engine/core/math.h"

namespace pg {

class Input;

// Reads a swing of the phone, from the gyroscope where there is one and otherwise from the accelerometer.
class Swing {
 public:
  bool useGyro = false;
  float minHit = 0.01f;
  float maxHit = 0.14f;

  float accMultiplier = 1;
  float accMinInput = 0.005f;
  float accMaxInput = 0.09f;
  float basisVel = 0.2f;  // Seconds of smoothing, divided by up to `clampVel` in a fast swing.
  float clampVel = 6;
  float velMultiplier = 1;

  // How far the swing has gone: negative is back, and the club meets the ball at 10.
  float Tilt() const { return tilt; }

  // The way the phone is held now is where the swing starts.
  void Begin(Input& input);
  // Follows one frame. True when the club has met the ball, which it cannot while `ignore` is set.
  bool Follow(const Input& input, float dt, bool ignore);
  // Ends the swing and gives its strength.
  float Finish(const Input& input);

  float RemapStrength(float input, bool gyro) const;
  // The rate in radians per second at which a gyroscope swing has that strength.
  float RateFor(float strength) const;

 private:
  void FollowAccelerometer(Vec3 acceleration, float dt, bool ignore);
  void SafeRotation(float r);

  float tilt = 0;
  float startingValue = 0;
  float vel = 1;
  bool safeRotationActive = false;
  std::vector<float> rotation;  // The last few accelerometer samples before the club met the ball.
};

}  // namespace pg
