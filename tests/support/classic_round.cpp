#include "support/classic_round.h"

#include "game/play/game_manager.h"
#include "support/golfer.h"

namespace pg {

void OpenCourse(GameHarness& game) {
  game.Tap("Classic");
  game.Tap("Map Info");
  game.Tap("Personal best");
  game.WaitForScene("FriendlyForest");
}

std::vector<int> PlayRound(GameHarness& game, int wastedPerHole, const std::function<void(int hole)>& onTee) {
  constexpr int kHoles = 6;
  for (int hole = 0; hole < kHoles; ++hole) {
    if (hole > 0) game.Tap("CONTINUE");
    WaitForBall(game);
    if (onTee) onTee(hole);
    PlayHole(game, wastedPerHole);
  }
  game.Locate("COLLECT");
  game.Run(0.5f);
  return GameManager::singleton->hits;
}

}  // namespace pg
