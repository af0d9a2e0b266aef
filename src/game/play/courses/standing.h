#pragma once

#include <string>
#include <vector>

namespace pg {

class Random;

// Where a player stands on a board of strokes, and whom to play next.
struct Standing {
  int rank = 0;  // Ties share the better rank. 0 for a player who is not listed.
  int score = 0;
  std::string target;  // Never the player; empty for nobody.
};

enum class BoardScope { global, friends };

// The lists are aligned, fewest strokes first. The target is the nearest player with a better score; for a player who
// is not listed, the last of the global board. Where all scores are equal, it is drawn.
Standing FindStanding(const std::vector<std::string>& names, const std::vector<int>& scores, const std::string& player,
                      BoardScope scope, Random& random);

}  // namespace pg
