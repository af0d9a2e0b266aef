#pragma once

#include "engine/core/math.h"

namespace pg::ui {

inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr float kRound = 1e6f;  // A radius that makes a pill or a circle.

// Lengths are in canvas units.
struct PanelStyle {
  Color top{1, 1, 1, 1};
  Color bottom = top;
  float radius = 0;
  float outlineWidth = 0;
  Color outline = kClear;
  float lip = 0;     // A darker edge along the bottom and a gleam along the top, which make a button look thick.
  float shadow = 0;  // How far a soft shadow reaches below.
};

enum class Align { kLeft, kCenter, kRight };

struct TextStyle {
  float size = 40;  // Canvas units per em.
  Color color{1, 1, 1, 1};
  Color outline = kClear;
  Align align = Align::kCenter;
  bool italic = false;
  bool wrap = true;
  float smallest = 0.55f;  // The fraction of `size` down to which a text shrinks to fit its rectangle.
};

}  // namespace pg::ui
