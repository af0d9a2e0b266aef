/*
 * Finds a player's rank and score on a sorted board and picks the next opponent by comparing
 * scores; only a board where all scores are equal uses the random draw.
 */
#include "game/play/courses/standing.h"

#include <algorithm>

#include "engine/core/random.h"

namespace pg {
namespace {

// The first and the last of the board are drawn only when there is nobody else.
std::string DrawEqual(const std::vector<std::string>& names, const std::string& player, Random& random) {
  std::vector<std::string> inner;
  for (size_t i = 1; i + 1 < names.size(); ++i) {
    if (names[i] != player) inner.push_back(names[i]);
  }
  if (!inner.empty()) return random.Pick(inner);
  if (names.back() != player) return names.back();
  return names.front() != player ? names.front() : "";
}

}  // namespace

Standing FindStanding(const std::vector<std::string>& names, const std::vector<int>& scores, const std::string& player,
                      BoardScope scope, Random& random) {
  Standing standing;
  if (names.empty()) return standing;
  if (const auto own = std::ranges::find(names, player); own != names.end()) {
    standing.score = scores[own - names.begin()];
    // The first entry with the same score sets the rank: on 40, 42, 42, 45 both players with 42
    // get rank 2, whichever is listed first.
    standing.rank = static_cast<int>(std::ranges::find(scores, standing.score) - scores.begin()) + 1;
  }

  if (scores.front() == scores.back()) {
    if (scope == BoardScope::global || names.size() > 1) standing.target = DrawEqual(names, player, random);
  } else if (standing.rank > 1) {
    // Rank counts from the first of a tie, so this index is the last strictly better entry: rank 2
    // above takes index 0, not the other 42.
    standing.target = names[standing.rank - 2];
  } else if (standing.rank == 0 && scope == BoardScope::global) {
    standing.target = names.back();
  }
  return standing;
}

}  // namespace pg
