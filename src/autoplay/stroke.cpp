/*
 * Turns a helm into arrow keys held frame by frame, and rounds strokes to the precision of a
 * stroke book.
 */
#include "autoplay/stroke.h"

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace pg::autoplay {

void Helm::Steer(Input& input, bool aboard, int& framesAboard) const {
  const size_t second = framesAboard / kFramesPerSecond;
  const int roll = aboard && second < frames.size() ? frames[second] : 0;
  // A roll of -20 holds Left for frames 0 to 19 of that second and releases it for the other 40.
  const bool held = framesAboard % kFramesPerSecond < std::abs(roll);
  held&& roll < 0 ? input.FeedKeyDown(Key::Left) : input.FeedKeyUp(Key::Left);
  held&& roll > 0 ? input.FeedKeyDown(Key::Right) : input.FeedKeyUp(Key::Right);
  framesAboard += aboard;
}

Stroke Stroke::Rounded() const {
  const auto toThousandths = [](double value) { return static_cast<float>(std::round(value * 1000) / 1000); };
  return {frame, toThousandths(DeltaAngle(0, heading)),
          toThousandths(std::clamp(speed, kSoftestStroke, kHardestStroke)), helm};
}

}  // namespace pg::autoplay
