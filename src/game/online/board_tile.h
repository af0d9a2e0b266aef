#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace pg {

// A tile of the menu into which the gateway downloads a leaderboard.
class BoardTile : public Component {
 public:
  // Aligned by index.
  std::vector<std::string> globalHighscoreNames;
  std::vector<int> globalHighscoreScore;
  bool downloadFinished = false;
  bool dataSet = false;  // The tile has evaluated the download.
};

// The name of a course tile's object, by which the gateway finds it.
inline std::string CourseTileName(const std::string& map) { return map + "-Level"; }

}  // namespace pg
