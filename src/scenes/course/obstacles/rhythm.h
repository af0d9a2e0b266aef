#pragma once

#include "engine/core/component.h"

namespace pg {

// Everything that moves on a hole repeats within one bar of 12 seconds. A player can learn the hole's rhythm, and a
// stroke that worked at some point of the bar works there again.
class Rhythm : public Component {
 public:
  // The nearest length of a round that fits the bar.
  static float Fit(float seconds);
  // Tenths of a second after which all that moves under `hole` is where it was. Frames and physics steps meet again
  // after one tenth, so that is the least.
  static int TenthsOf(const Object& hole);

  explicit Rhythm(float fittedSeconds) : tenths(static_cast<int>(std::lround(fittedSeconds * 10))) {}

 private:
  int tenths;
};

}  // namespace pg
