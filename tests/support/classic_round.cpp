/*
 * Plays a round through the game's own buttons, and then reads its total back from the match, the
 * device's ghost file and the service. PlayRound is PlayToTheLastCup plus the wait for the closing
 * screen. The checks on the account wait for a state to come about, because an upload may end well
 * after the round does.
 */
#include "support/classic_round.h"

#include "backend/client/paths.h"
#include "base/files.h"
#include "engine/core/save_store.h"
#include "game/play/game_manager.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/big_manager.h"
#include "support/backend_admin.h"
#include "support/golfer.h"
#include "support/online_play.h"

namespace pg {
namespace paths = backend::paths;

void OpenCourse(GameHarness& game) {
  ChooseRound(game, "Personal best");
  game.WaitForScene(kFirstCourse);
}

void PlayToTheLastCup(GameHarness& game, int wastedPerHole, const std::function<void(int hole)>& onTee) {
  constexpr int kHoles = 6;
  for (int hole = 0; hole < kHoles; ++hole) {
    // Tapped before a hole and not after it, so the last score screen is left to the caller.
    if (hole > 0) game.Tap("CONTINUE");
    WaitForBall(game);
    if (onTee) onTee(hole);
    PlayHole(game, wastedPerHole);
  }
}

std::vector<int> PlayRound(GameHarness& game, int wastedPerHole, const std::function<void(int hole)>& onTee) {
  PlayToTheLastCup(game, wastedPerHole, onTee);
  // The last hole is not yet closed when the ball drops, so `hits` is read only once this screen
  // is up.
  game.Locate("COLLECT");
  game.Run(0.5f);
  return GameManager::singleton->hits;
}

int OwnBest() { return BestTotalHits(GhostFile(ghost_path::Own(kFirstCourse)).Read()); }

std::optional<int> BestOnTheServer(GameHarness& game, const std::string& id) {
  const auto bytes =
      backend::BackendAdmin(game.Shared()->service).File(paths::HighscoreGhostFile(kFirstCourse, "Total", id));
  if (!bytes) return std::nullopt;
  game.Game();
  const GhostFile copy("From the server");
  // GhostFile reads from the save folder, so the bytes take a detour through a scratch ghost
  // there. The write returns something true when it fails.
  if (WriteFileAtomically(Service<SaveStore>().FullPath(copy.Path()), *bytes)) return std::nullopt;
  return copy.Read().Find<int>(ghost_key::kTotalHits);
}

void WaitForTheAccountsBest(GameHarness& game, const std::string& id, int total) {
  const backend::BackendAdmin admin(game.Shared()->service);
  game.WaitFor(
      "the best to reach the account",
      [&] {
        // No file yet gives nullopt, which equals no total, so the wait goes on.
        return BigManager::singleton->missingUpload.empty() && BestOnTheServer(game, id) == total &&
               admin.Read(paths::ClassicBoard(kFirstCourse)).Child("Ann").Int() == total;
      },
      150);
}

void WaitForOwnBest(GameHarness& game, int total) {
  game.WaitFor("the best on this device", [&] { return OwnBest() == total; });
}

}  // namespace pg
