/*
 * Pictures the course list, the highscore tables and a quick-play match from the search to its
 * result. Both tests register a player and hand out coins before touching the menus, and they use
 * separate games, so nothing carries over between them. The match is one unbroken session in which
 * the network is disturbed twice, and it has to recover before the next hole can be played.
 */
#include <gtest/gtest.h>

#include "backend/client/paths.h"
#include "game/menus/highscore_ranking.h"
#include "game/shell/screen_manager.h"
#include "support/backend_admin.h"
#include "support/faulty_transport.h"
#include "support/golfer.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;

void Take(GameHarness& game, const std::string& name, float after = 0.8f) {
  game.Run(after);
  game.Picture("boards-" + name);
}

TEST(BoardPictures, CoursesAndHighscores) {
  GameHarness game;
  RegisterByEmail(game, "Annabelle");
  GiveCoins(game, 1240);
  backend::BackendAdmin(game.Shared()->service)
      .Set(paths::BoardEntry(paths::ClassicBoard(kFirstCourse), "Annabelle"), 19);
  game.Tap("Classic");
  Take(game, "courses", 8);
  game.Tap("Map Info");
  Take(game, "map-info");
  game.Tap("Close");
  game.Tap("Highscores");
  Take(game, "highscores");
  game.Tap("Back");
  // Swipes sideways to the next course. Fractions of the screen, from 80 % to 20 % of its width,
  // keep the gesture independent of the window's size.
  game.Drag(game.ScreenSize() * Vec2(0.8f, 0.6f), game.ScreenSize() * Vec2(0.2f, 0.6f));
  Take(game, "course-locked");
  game.Tap("Highscores");
  game.Tap("Friends");
  Take(game, "highscores-empty");

  auto& ranking = *ScreenManager::singleton->highscoreRankingScreen->Get<ScreenHighscoreRanking>();
  // Names and values run in parallel, five of each, and are filled in before the screen is
  // activated.
  ranking.names = {"WWWWWWWWWWWWWWWWWWWW", "Bot Eagle", "Ben", "Annabelle", "Bot Divot"};
  ranking.values = {"1250300", "8400", "3400", "900", "100"};
  ranking.showCoinSymbol = true;
  ranking.SetActive(true);
  Take(game, "ranking");
}

TEST(BoardPictures, QuickPlay) {
  GameHarness game;
  RegisterByEmail(game, "Annabelle");
  GiveCoins(game, 1240);
  game.Tap("QUICK PLAY");
  Take(game, "quick-play", 8);
  // Holds back the answer to a read below ghosts/, so that the search is still going when it is
  // pictured.
  game.Network().Swallow(backend::FaultyTransport::On(backend::Operation::get, "ghosts/"));
  game.Tap("PLAY");
  Take(game, "search");
  game.Tap("Close", 60);
  game.Tap("PLAY");
  Take(game, "intro", 2);
  WaitForBall(game);
  game.WaitForText("Hurry!", 120);
  Take(game, "countdown");
  game.online = false;
  game.WaitForText("Connection lost");
  Take(game, "connection-lost");
  game.online = true;
  game.Run(2);
  PlayHole(game);
  game.WaitForText("Total");
  Take(game, "between-holes");
  // One hole was played above, so these two passes complete a match of three.
  for (int hole = 1; hole < 3; ++hole) {
    PlayHole(game);
    game.WaitForText("Total", 60);
  }
  Take(game, "result");
}

}  // namespace
}  // namespace pg
