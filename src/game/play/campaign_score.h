#pragma once

#include <algorithm>
#include <vector>

namespace pg {

// What a campaign level pays for a run.
struct CampaignScoring {
  int levelPointsStart = 5000;
  int hitPenalty = 500;
  int hitPenaltyStartAt = 1;  // So many strokes cost nothing.
  float levelLength = 1;      // Divides the cost of time.

  // Zero or less for a run that has failed.
  int PointsFor(int strokes, double milliseconds) const {
    constexpr int kMostStrokes = 100;
    constexpr float kPointsPerMillisecond = 0.02f;
    const int paidStrokes = std::max(std::min(strokes, kMostStrokes) - hitPenaltyStartAt, 0);
    const float timeCost = static_cast<float>(milliseconds) * kPointsPerMillisecond / levelLength;
    return levelPointsStart - hitPenalty * paidStrokes - static_cast<int>(timeCost);
  }
};

// The place that the points take on a board that lists the best first. A tie goes to the newcomer.
inline int PlaceOnBoard(const std::vector<int>& board, int points) {
  return static_cast<int>(std::ranges::find_if(board, [&](int listed) { return points >= listed; }) - board.begin()) +
         1;
}

}  // namespace pg
