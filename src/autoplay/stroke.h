#pragma once

#include <array>
#include <vector>

namespace pg {
class Input;
}

namespace pg::autoplay {

inline constexpr int kFramesPerSecond = 60;

// Launch speeds that a swing can give, with a little to spare.
inline constexpr float kSoftestStroke = 0.66f;
inline constexpr float kHardestStroke = 8.9f;

// How a ship is steered, should the stroke board one: for each second of the voyage, the number of frames for which
// the phone is rolled to the right (positive) or to the left.
struct Helm {
  std::array<int, 5> frames{};

  // Call before every frame of a stroke. It holds the arrow keys and counts the frames of the voyage.
  void Steer(Input& input, bool aboard, int& framesAboard) const;
  bool operator==(const Helm&) const = default;
};

struct Stroke {
  int frame = 0;      // Since the scene began. Any frame at the same point of the hole's rhythm will do as well.
  float heading = 0;  // Degrees about Y, in the world.
  float speed = 0;
  Helm helm;

  // To the digits that a stroke book keeps, so that what is played is what is stored.
  Stroke Rounded() const;
};

using Strokes = std::vector<Stroke>;

}  // namespace pg::autoplay
