#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/particle_system.h"
#include "scenes/course/course.h"

namespace pg {

// Heights within a hole, whose lowest floor lies at 0.
constexpr float kGroundLevel = -0.16f;
constexpr float kSeaLevel = -0.26f;

struct TwoTone {
  Color light;
  Color dark;
};

// The colours, the light and the plants of a setting.
struct CourseTheme {
  std::array<TwoTone, 3> floors;  // By Paving.
  TwoTone rail;
  float railGlow = 0;  // Of the dark stripes.
  Color post;
  TwoTone foundation;
  Color legs;
  Color flag;

  Color ground;
  Color groundPatch;
  Color groundEdge;
  TwoTone cliff;
  bool sea = false;  // Islands lie in the sea instead of floating in the sky.

  Atmosphere atmosphere;
  Color sunColor;
  Vec3 sunAngles;
  Color cloud;
  std::optional<ParticleSettings> weather;  // Fills the air over each hole.

  // Props that are scattered; a name that is listed twice comes twice as often.
  std::vector<std::string_view> tall;
  float tallPerSquareUnit = 0.5f;
  std::vector<std::string_view> medium;
  std::vector<std::string_view> small;
  std::string_view horizon;  // Stands in the middle of a far island, among tall props of `farTreeScale`.
  float farTreeScale = 0.4f;

  const TwoTone& Floor(Paving paving) const { return floors[static_cast<size_t>(paving)]; }
};

const CourseTheme& ThemeOf(Setting setting);

}  // namespace pg
