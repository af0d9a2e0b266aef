#pragma once

#include <string>
#include <vector>

#include "game/profile/records.h"

namespace pg {

// What a finished match pays, worked out once from its events. It is owed in one save with the chest that it wins, so
// that from then on a kill leaves it to be paid at the next start, and the rewards screen pays it once.
struct MatchSettlement {
  std::vector<MatchEventPtr> events;  // One per occurrence.
  int coins = 0;
  int xp = 0;
  ChestPtr wonChest;
  bool chestKept = false;  // A slot was free for it.

  // In the modes that are played for a stake, the course says what a win and a tie pay. A quick-play stake also goes to
  // the boards.
  static MatchSettlement Owe(const std::vector<std::string>& eventNames);
};

}  // namespace pg
