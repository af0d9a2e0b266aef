#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: X right, Y up, Z forward. Angles are degrees.
namespace pg {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Red, green, blue and alpha in 0..1, as they appear on the screen; not premultiplied.
using Color = glm::vec4;

constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
          static_cast<float>(hex & 255) / 255, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) { return {color.x, color.y, color.z, alpha}; }

// Applied Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler({x, y, z}); }
// Each in 0..360.
Vec3 ToEuler(Quat rotation);

inline Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

// Turns Z to `forward`, with Y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// The zero vector stays zero.
inline Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : Vec3(0);
}

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Both clamp to the ends of the range.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// The shortest turn between two headings, in -180..180.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

// Ties go to the even digit.
float RoundTo(float value, int decimals);

// One step of a critically damped approach that takes about `smoothTime`; `velocity` carries over between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace pg
