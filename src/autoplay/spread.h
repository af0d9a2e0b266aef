#pragma once

#include <cmath>

#include "autoplay/scout.h"
#include "autoplay/stroke_book.h"

namespace pg::autoplay {

// How a newcomer's ordinary swings end on one hole.
struct Spread {
  std::vector<SpreadStroke> played;
  std::vector<SpreadStroke> off;       // Put back: in water, in a kill zone or at rest off the floor.
  float most = kMostLeavingTheCourse;  // The share that may leave; more on a hole that accepts a risk.

  float Share() const;
  // In whole percents, as the course tool prints them and a designer copies them into a hole's risk.
  bool TooMany() const { return std::round(100 * Share()) > std::round(100 * most); }
};

// Plays the spread from the tee and from each place where the book's par run rests.
Spread PlayOrdinarySwings(const Course& course, int hole, const StrokeBook& book);

}  // namespace pg::autoplay
