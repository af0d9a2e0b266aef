/*
 * Snaps the length of a round to a fixed list and finds when a whole hole repeats.
 */
#include "scenes/course/obstacles/rhythm.h"

#include <numeric>

namespace pg {

float Rhythm::Fit(float seconds) {
  constexpr float kRounds[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1, 1.2f, 1.5f, 2, 2.4f, 3, 4, 6, 12};
  // The logarithm compares ratios: 5 becomes 6, not 4.
  return std::ranges::min(kRounds, {}, [&](float round) { return std::abs(std::log(round / seconds)); });
}

int Rhythm::TenthsOf(const Object& hole) {
  int common = 1;
  // Rounds of 12 and 20 tenths meet after 60.
  for (const Rhythm* part : hole.GetAllInChildren<Rhythm>()) common = std::lcm(common, part->tenths);
  return common;
}

}  // namespace pg
