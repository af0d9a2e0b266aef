/*
 * Plays two campaign levels in one session and pictures the list, a level, good and poor results,
 * the ghost, a failure and the highscores. The later list pictures show the progress made by the
 * earlier rounds.
 */
#include "support/campaign.h"

#include <gtest/gtest.h>

#include "support/economy.h"
#include "support/par_golfer.h"
#include "support/sign_in.h"

namespace pg {
namespace {

void Take(GameHarness& game, const std::string& name, float after = 0.8f) {
  game.Run(after);
  game.Picture("campaign-" + name);
}

TEST(CampaignPictures, FromTheListThroughALevelAndBack) {
  GameHarness game;
  RegisterByEmail(game, "Annabelle");
  game.Tap("Campaign");
  Take(game, "list-new", 8);
  StartLevel(game, "Level_1");
  Take(game, "level");
  PlayHoleWell(game, "Level_1");
  WaitForResult(game);
  Take(game, "result-counting", 1);
  WatchResult(game);
  Take(game, "result", 3);

  game.Tap("NEXT");
  game.WaitForScene("Level_2");
  // Lets 185 seconds go by before a well-played hole, so that it ends without a star.
  game.Run(185);
  PlayHoleWell(game, "Level_2");
  WatchResult(game);
  Take(game, "result-no-star", 3);
  game.Tap("RETRY");
  Take(game, "ghost", 90);
  WastePoints(game);
  Take(game, "failed", 2);

  game.Tap("MENU");
  game.WaitForScene("MainMenu");
  game.Tap("Campaign");
  Take(game, "list", 2);
  game.Tap("Highscores Level_1");
  Take(game, "highscores");
  game.Tap("Back");
  // Four swipes, each over 55 % of the screen's height, bring the list to its end.
  for (int swipe = 0; swipe < 4; ++swipe) {
    game.Drag(game.ScreenSize() * Vec2(0.2f, 0.2f), game.ScreenSize() * Vec2(0.2f, 0.75f));
  }
  Take(game, "list-end", 2);
}

}  // namespace
}  // namespace pg
