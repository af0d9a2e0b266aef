/*
 * Turns the answer to an open prompt into one analytics event.
 */
#include "device/rating_prompt.h"

#include <algorithm>
#include <utility>

#include "backend/client/client.h"

namespace pg::device {

void RatingPrompt::Rate(int stars) {
  // Tests and closes in one step, so a second call sends nothing. 0 stars count as 1, and 9 as 5.
  if (std::exchange(open, false)) client.LogEvent("rating", {{"stars", std::clamp(stars, 1, kMaxStars)}});
}

}  // namespace pg::device
