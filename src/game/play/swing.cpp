/*
 * Turns the phone's motion into a tilt and, at impact, into a strength. `Begin` takes the resting
 * pose, `Follow` runs once per frame until it returns true, and `Finish` gives the strength and
 * resets the swing. The gyroscope path sums up rotation rates, while the accelerometer path
 * smooths the change since `Begin` and keeps recent samples to measure the speed from.
 */
#include "game/play/swing.h"

#include "engine/input/input.h"

namespace pg {
namespace {

constexpr float kImpactTilt = 10;
constexpr float kTiltPerRate = 2.5f;  // Per frame.
constexpr float kSlowestRate = 0.05f;
constexpr float kFastestRate = 9;
constexpr float kStrengthFactor = 0.88f;
constexpr size_t kSamplesKept = 4;

float AccValue(Vec3 acceleration) { return acceleration.y - acceleration.z; }

}  // namespace

void Swing::Begin(Input& input) {
  input.Recentre();
  tilt = 0;
  startingValue = AccValue(input.Acceleration());
  safeRotationActive = !useGyro;
  rotation.clear();
}

bool Swing::Follow(const Input& input, float dt, bool ignore) {
  if (useGyro) {
    // At a steady rate of 1 the tilt is exactly 10 after four frames, which is not yet past the
    // impact, so the fifth frame hits.
    tilt += kTiltPerRate * input.RotationRate().x;
  } else {
    FollowAccelerometer(input.Acceleration(), dt, ignore);
  }
  return !ignore && tilt > kImpactTilt;
}

void Swing::FollowAccelerometer(Vec3 acceleration, float dt, bool ignore) {
  const float instant = -25 * (AccValue(acceleration) - startingValue);
  if (vel == 0) vel = 0.1f;
  // With the default values, a `vel` of 3 cuts the smoothing time from 0.2 to about 0.067 seconds,
  // and 6 or more to 0.033.
  const float haste = std::clamp(std::abs(vel * velMultiplier), 1.f, clampVel);
  tilt = SmoothDamp(tilt, 2 * RoundTo(instant, 2), vel, basisVel / haste, dt);

  // Stored before the flag is cleared below, so the sample that crosses the impact is still kept
  // as the last one.
  if (safeRotationActive) SafeRotation(instant / 80);
  // The smoothed tilt lags, so the strength is taken from the moment at which the phone itself came through.
  if (!ignore && instant > kImpactTilt) safeRotationActive = false;
}

void Swing::SafeRotation(float r) {
  rotation.push_back(r);
  if (rotation.size() > kSamplesKept) rotation.erase(rotation.begin());
}

float Swing::Finish(const Input& input) {
  float swingSpeed = 0;
  if (useGyro) {
    swingSpeed = input.RotationRate().x;
  } else if (rotation.size() >= 2) {
    // The mean change per sample: from 0.1 to 0.4 over four samples is 0.1, times 0.9 is 0.09, the
    // top of the default input range.
    swingSpeed = (rotation.back() - rotation.front()) / static_cast<float>(rotation.size() - 1) * 0.9f * accMultiplier;
  }
  rotation.clear();
  safeRotationActive = false;
  tilt = 0;
  return RemapStrength(swingSpeed, useGyro);
}

float Swing::RemapStrength(float input, bool gyro) const {
  const float t = gyro ? InverseLerp(kSlowestRate, kFastestRate, input) : InverseLerp(accMinInput, accMaxInput, input);
  return Lerp(minHit, maxHit, t) * kStrengthFactor;
}

// Inverts the gyroscope branch of `RemapStrength`. By default 0.066 / 0.88 = 0.075 lies halfway
// from 0.01 to 0.14, which gives a rate of 4.525.
float Swing::RateFor(float strength) const {
  return Lerp(kSlowestRate, kFastestRate, InverseLerp(minHit, maxHit, strength / kStrengthFactor));
}

}  // namespace pg
