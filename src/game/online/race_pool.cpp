/*
 * Fills the start slots of a race with other players' recorded runs. One pool read serves all
 * slots; each chosen racer then gets a routine that fetches the ghost, the worn items and the name
 * in turn before spawning the enemy. The race may go away during any wait, so gms is tested again
 * before it is used. The search and its downloads are all kept in raceSearch, so that a new search
 * can stop them.
 */
#include "engine/core/random.h"
#include "game/online/backend_manager.h"
#include "game/online/race_matchmaking.h"
#include "game/online/requests.h"
#include "game/play/race/game_manager_shot.h"
#include "game/play/race/highscore_ball_royal.h"
#include "game/profile/big_manager.h"
#include "game/shell/deployment_settings.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

// Slots without an opponent are settled as well, whether own, empty or failed, so the race doesn't
// wait for an enemy that will not come. The flag is set first because the check that follows
// counts on it.
void Settle(GameManagerShot* race, int slot) {
  if (!race) return;
  race->enemysDownloaded[slot] = true;
  race->CheckPlayersDownloaded();
}

}  // namespace

void BackendManager::RaceRoyaleGetEnemys(int ownStartingPos, int maxPositions) {
  // What is left of a search that was abandoned would fill the slots of this one.
  for (const RoutineHandle& step : std::exchange(raceSearch, {})) step.Stop();
  if (!gms) gms = GameManagerShot::Current();
  raceSearch.push_back(StartForAccount(RaceRoyaleGetEnemysTask(ownStartingPos, maxPositions)));
}

Routine BackendManager::RaceRoyaleGetEnemysTask(int ownStartingPos, int maxPositions) {
  const std::string map = BigManager::singleton->currentMap;
  const auto pool = co_await DBreference.Get(paths::RoyalePool(map));
  if (Failed(pool)) {
    if (gms) ScreenManager::singleton->OpenPopupErrorNoInternet();
    co_return;
  }

  const BigManager& profile = *BigManager::singleton;
  Random& random = Service<Random>();
  // Nothing in this loop waits, so slots are chosen strictly in turn.
  for (int slot = 0; slot < maxPositions && gms; ++slot) {
    const RaceRule rule = RollRaceRule(profile.currentLvl, profile.lastMatches, random);
    std::optional<std::string> racer;
    if (slot == ownStartingPos) {
      LogInfo("Found Own StartingPos");
    } else {
      // enemysUid already holds the picks for earlier slots, which keeps one racer from being
      // drawn twice.
      const RaceExclusions excluded{profile.userID, profile.friendsList, gms->enemysUid};
      racer = ChooseRacer(pool.Result().Child(std::to_string(slot)), rule, excluded, random);
    }
    if (racer) {
      gms->enemysUid[slot] = *racer;
      raceSearch.push_back(StartForAccount(RaceRoyaleDownloadPlayer(map, *racer, slot)));
    } else {
      Settle(gms, slot);
    }
  }
}

// The username is in fact the user id that ChooseRacer returned; the display name is only read at
// the end of the chain.
Routine BackendManager::RaceRoyaleDownloadPlayer(std::string map, std::string username, int startingPos) {
  const GhostFile file(ghost_path::Extern(map, startingPos));
  const std::vector<int> noScoredHoles;
  const bool fetched =
      co_await FetchGhost(paths::RoyaleGhostFile(map, startingPos, username), file.Path(), noScoredHoles);
  if (!fetched) co_return Settle(gms, startingPos);
  // A file that arrived may still hold no playable run, and is then treated like a failed
  // download.
  if (!HoldsRaceRun(file.Read())) {
    LogWarning("The race ghost of {} cannot be played", username);
    co_return Settle(gms, startingPos);
  }
  LogInfo("Downloaded StartingPos {}", startingPos);
  LogInfo("Download Success");
  co_await RaceRoyaleDownloadSkinEnemyData(username, startingPos);
}

Routine BackendManager::RaceRoyaleDownloadSkinEnemyData(std::string username, int startingPos) {
  if (!gms) co_return;
  // Defaults go in before the read, so a failed read still leaves a complete look and the chain
  // goes on to the name.
  gms->enemysSkin[startingPos] = kDefaultSkin;
  gms->enemysHat[startingPos].clear();
  const auto read = co_await DBreference.Get(paths::Skins(username));
  if (!Failed(read)) {
    if (!gms) co_return;
    ReadWorn(read.Result(), gms->enemysSkin[startingPos], gms->enemysHat[startingPos]);
  }
  co_await RaceRoyaleDownloadUsername(username, startingPos);
}

Routine BackendManager::RaceRoyaleDownloadUsername(std::string UserID, int startingPos) {
  LogInfo("Enemy Username: {}", UserID);
  const std::optional<std::string> name = co_await ReadUsername(UserID);
  if (name) LogInfo("{}", *name);
  if (!gms) co_return;
  gms->enemysUsernames[startingPos] = name.value_or(Service<DeploymentSettings>().fallbackName);
  // The enemy is spawned before its slot is settled, so it is already in place when the race
  // checks whether everyone has been downloaded.
  gms->SpawnEnemy(startingPos, UserID);
  Settle(gms, startingPos);
}

}  // namespace pg
