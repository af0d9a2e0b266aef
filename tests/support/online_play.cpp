/*
 * Drives quick-play matches from the menu and puts opponents for them into the backend. The match
 * steps follow one another: starting ends with the ball on the tee, winning plays three holes up
 * to the reward button, and collecting leads back to the menu. Rivals go straight into the backend
 * with administrator access, all with one ghost file that is made in the running game's own save
 * store.
 */
#include "support/online_play.h"

#include "backend/client/paths.h"
#include "base/text.h"
#include "engine/core/save_store.h"
#include "game/play/game_manager.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/big_manager.h"
#include "support/backend_admin.h"
#include "support/golfer.h"

namespace pg {

namespace paths = backend::paths;

void GiveCoins(GameHarness& game, int coins) {
  game.Game();
  BigManager::singleton->AddCoins(coins, Vec3(0));
}

void ChooseRound(GameHarness& game, std::string_view start) {
  game.Tap("Classic");
  game.Tap("Map Info");
  game.Tap(start);
}

void StartQuickPlay(GameHarness& game) {
  game.Tap("QUICK PLAY");
  game.Tap("PLAY");
  game.WaitForScene(kFirstCourse);
  WaitForBall(game);
}

void WaitForHoleEnd(GameHarness& game) {
  // Taken before the wait: the reference turns false once this hole's player is gone, and a player
  // made for the next hole cannot be mistaken for it.
  const Ref<Object> player = GameManager::singleton->currentPlayer;
  const auto ended = [&] { return !player; };
  game.WaitFor("the hole to end", ended, 120);
}

void WinQuickPlay(GameHarness& game) {
  for (int hole = 0; hole < 3; ++hole) {
    PlayHole(game);
    WaitForHoleEnd(game);
  }
  game.Locate("COLLECT");
}

void CollectRewards(GameHarness& game) {
  // The number of reward screens varies, so each round presses whichever button is there. After 20
  // rounds of 3 seconds without reaching the menu, it gives up.
  for (int attempt = 0; attempt < 20; ++attempt) {
    for (const char* button : {"COLLECT", "CONTINUE"}) {
      if (game.CanTap(button)) game.Tap(button);
    }
    game.Run(3);
    if (game.Scene() == "MainMenu") return;
  }
  game.Fail("the rewards do not lead back to the menu");
}

void RemoveHousePlayers(GameHarness& game) {
  for (const std::string& path : {paths::ClassicBoard(kFirstCourse), paths::QuickPlayPool(kFirstCourse),
                                  paths::QuickPlayStarterPool(kFirstCourse)}) {
    backend::BackendAdmin(game.Shared()->service).Remove(path);
  }
}

std::string GhostBytes(GameHarness& game, const Rival& rival) {
  game.Game();
  const GhostFile file("Rival");
  file.Edit([&](SaveDocument& ghost) {
    ghost = {};
    // With the defaults this is six holes of 3 strokes, and the total below is 18.
    ghost.Save(ghost_key::Hits(), std::vector<int>(rival.holes, rival.strokes));
    ghost.Save(ghost_key::kTotalHits, rival.holes * rival.strokes);
    // Two of a track's curves stay at 0 and the third rises from 0 to 2, so the ghost moves along
    // one axis.
    const Curve still{{{0, 0}, {rival.seconds, 0}}}, onwards{{{0, 0}, {rival.seconds, 2}}};
    for (int hole = 0; hole < rival.holes; ++hole) SaveTrack(ghost, ghost_key::Track(hole), {still, still, onwards});
  });
  return ReadFile(Service<SaveStore>().FullPath(file.Path())).value();
}

void AddRival(GameHarness& game, const Rival& rival) {
  const backend::BackendAdmin admin(game.Shared()->service);
  const std::string id = ToLower(rival.name), ghost = GhostBytes(game, rival);
  admin.Set(paths::Username(rival.name), id);
  admin.Set(paths::UserName(id), rival.name);
  // The board holds the total of six holes: 3 strokes on each give 18.
  admin.Set(paths::BoardEntry(paths::ClassicBoard(kFirstCourse), rival.name), 6 * rival.strokes);
  admin.PutFile(paths::HighscoreGhostFile(kFirstCourse, "Total", id), ghost);
  for (int hole = 0; hole < 6; ++hole) {
    admin.PutFile(paths::HoleGhostFile("QuickPlay", kFirstCourse, id, hole), ghost);
    for (const std::string& pool : {paths::QuickPlayPool(kFirstCourse), paths::QuickPlayStarterPool(kFirstCourse)}) {
      admin.Set(fmt::format("{}/{}/{}", pool, id, hole), rival.strokes);
    }
  }
}

}  // namespace pg
