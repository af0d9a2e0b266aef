#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"

namespace pg {

class Object;

// What a curve drives. Poses are local, angles in degrees. `Scale` is all three axes; `Active` is on above 0.5.
enum class Channel {
  PositionX,
  PositionY,
  PositionZ,
  EulerX,
  EulerY,
  EulerZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  Scale,
  Active,
  Custom,
};

struct ClipTrack {
  std::string path;  // Of a child of the player's object, as for `FindChild`; empty for that object itself.
  Channel channel = Channel::PositionX;
  Curve curve;
  std::function<void(Object&, float)> custom;  // For `Channel::Custom`.
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

struct Clip {
  std::string name;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;  // In order of time.
  bool loop = false;
  float minimumLength = 0;

  // Seconds to the last key or event.
  float Length() const;
};

using ClipPtr = std::shared_ptr<const Clip>;

inline ClipPtr MakeClip(Clip clip) { return std::make_shared<const Clip>(std::move(clip)); }

// Curves through {time, value} pairs: coming to rest at each key, straight, or flowing through the inner keys.
inline Curve EasedCurve(std::vector<Keyframe> keys) { return {std::move(keys)}; }
Curve LinearCurve(std::vector<Keyframe> keys);
Curve SmoothCurve(std::vector<Keyframe> keys);

}  // namespace pg
