#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "game/play/game_manager.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "support/golfer.h"

namespace pg {
namespace {

TEST(Match, ARoundAndTheNextAgainstItsGhost) {
  GameHarness game;
  game.Game();
  ProfileSaveFile().Save<std::string>(save_key::kHat, "Hat_TopHat");
  StartCourse(game, "FriendlyForest");
  BigManager::singleton->username = "Robin";
  BigManager::singleton->currentHat = Service<Assets>().Find<const Template>("Hat_TopHat");
  game.Run(1.6f);
  game.Picture("match_intro");

  WaitForBall(game);
  game.Run(0.5f);
  game.Picture("match_aim");
  game.Tap("Scout Button");
  game.Run(0.6f);
  game.Picture("match_scout");
  game.Tap("Scout Button");
  game.Tap("menu");
  game.Run(0.5f);
  game.Picture("match_pause");
  game.Tap("Resume");

  AimAt(game, 14);
  game.Tap("Button Shoot");
  game.TouchDown({270, 600});
  game.TouchMove({270, 500});
  game.Run(0.3f);
  game.Picture("match_draw");
  game.TouchUp({270, 500});
  game.Run(0.5f);
  game.Picture("match_rolling");

  WaitForRest(game);
  PlayHole(game);
  game.Run(0.6f);
  game.Picture("match_cup");
  game.Run(2.1f);
  game.Picture("match_hole_record");
  game.Tap("CONTINUE");
  game.Run(0.45f);
  game.Picture("match_hole_view");
  for (int hole = 1; hole < 6; ++hole) {
    if (hole > 1) game.Tap("CONTINUE");
    PlayHole(game);
  }
  game.Locate("COLLECT");

  StartCourse(game, "FriendlyForest");
  WaitForBall(game);
  const Object& ghost = *GameManager::singleton->currentHighscoreBall;
  game.WaitFor("the ghost to set off", [&] { return glm::length(ghost.LocalPosition()) > 0.8f; });
  game.Picture("match_ghost");
  for (int hole = 0; hole < 6; ++hole) {
    if (hole > 0) game.Tap("CONTINUE");
    PlayHole(game);
  }
  game.Run(5);
  game.Picture("match_result");
}

}  // namespace
}  // namespace pg
