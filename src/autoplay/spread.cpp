/*
 * Plays a hole's ordinary swings and sorts out the ones that were put back, so that their share
 * can be held against the share allowed.
 */
#include "autoplay/spread.h"

#include <algorithm>

namespace pg::autoplay {

float Spread::Share() const {
  return played.empty() ? 0.f : static_cast<float>(off.size()) / static_cast<float>(played.size());
}

Spread PlayOrdinarySwings(const Course& course, int hole, const StrokeBook& book) {
  const Run* par = book.Find(kParPlayer, {hole});
  Scout scout(course, hole);
  Spread spread;
  spread.played =
      PlaySpread(scout, OrdinaryAims(scout, course, hole, par ? PlacesOf(course, *par) : std::vector<Lie>{}));
  std::ranges::copy_if(spread.played, std::back_inserter(spread.off),
                       [](const SpreadStroke& stroke) { return stroke.kind == Outcome::Kind::putBack; });
  // A risk can only raise the limit; one that accepts less than the default leaves the default
  // standing.
  if (const auto& risk = course.holes[hole].risk) spread.most = std::max(spread.most, risk->leaves);
  return spread;
}

}  // namespace pg::autoplay
