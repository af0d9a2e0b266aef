#include "support/classic_round.h"

#include "game/play/game_manager.h"
#include "support/golfer.h"
#include "support/online_play.h"

namespace pg {

void OpenCourse(GameHarness& game) {
  ChooseRound(game, "Personal best");
  game.WaitForScene(kFirstCourse);
}

void PlayToTheLastCup(GameHarness& game, int wastedPerHole, const std::function<void(int hole)>& onTee) {
  constexpr int kHoles = 6;
  for (int hole = 0; hole < kHoles; ++hole) {
    if (hole > 0) game.Tap("CONTINUE");
    WaitForBall(game);
    if (onTee) onTee(hole);
    PlayHole(game, wastedPerHole);
  }
}

std::vector<int> PlayRound(GameHarness& game, int wastedPerHole, const std::function<void(int hole)>& onTee) {
  PlayToTheLastCup(game, wastedPerHole, onTee);
  game.Locate("COLLECT");
  game.Run(0.5f);
  return GameManager::singleton->hits;
}

}  // namespace pg
