#pragma once

#include "engine/core/component.h"
#include "engine/render/atmosphere.h"

namespace pg {

// A sun shines along its object's forward axis. The first active one counts; a scene without any gets a default.
class Light : public Component {
 public:
  enum class Kind { kSun, kPoint };

  Kind kind = Kind::kSun;
  Color color = Rgb(0xfff5db);
  float intensity = 1;  // A sun at 1 is full daylight; below that the ambient light dims with it.
  float range = 2;      // Where a point light has faded to nothing.
};

// The first active one gives the scene its atmosphere.
class Environment : public Component {
 public:
  Environment() = default;
  explicit Environment(const Atmosphere& atmosphere) : atmosphere(atmosphere) {}

  Atmosphere atmosphere;
};

}  // namespace pg
