/*
 * Prepares the next match in BigManager and loads the course from the tile. Hunts take a name from
 * the tile's board, look up its user id and then start; without a name they become a personal best
 * run. Quick play draws holes, picks an opponent from an online pool and waits for the ghosts
 * before it charges the fee. Mode, record type and map are written first in each path, since the
 * later steps work from that shared setup.
 */
#include "game/play/courses/level_container_start_game.h"

#include "backend/client/names.h"
#include "engine/core/random.h"
#include "engine/core/save_store.h"
#include "engine/ui/scene_transition.h"
#include "game/online/backend_manager.h"
#include "game/online/requests.h"
#include "game/play/courses/level_container.h"
#include "game/play/courses/matchmaking.h"
#include "game/play/match_stake.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/deployment_settings.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

// Beginners are spared on the first two courses only.
bool IsMatchmakingCourse(const std::string& map) {
  const std::vector<LevelPtr>& levels = ScreenManager::singleton->levels;
  bool found = false;
  // The bound also covers a short list: with one course only that one is compared, and with none
  // the answer is false.
  for (size_t i = 0; i < std::min<size_t>(2, levels.size()); ++i) {
    LogInfo("Matchmaking Map: {}", levels[i]->sceneName);
    found |= levels[i]->sceneName == map;
  }
  if (found) LogInfo("Matchmaking Map Found");
  return found;
}

}  // namespace

void LevelContainerStartGame::OnStart() {
  level = Get<LevelContainer>();
  transition = Get<ui::SceneTransition>();
}

void LevelContainerStartGame::StartAgainst(enemyType opponent) {
  switch (opponent) {
    case enemyType::random: return RandomEnemy();
    case enemyType::nextBestGlobal: return HuntGlobal();
    case enemyType::nextBestFriend: return HuntFriends();
    case enemyType::personalBest: return PersonalBest();
    case enemyType::custom: return LogError("Configure Custom Enemy Type!");
  }
}

// Leaves the opponent untouched, so each caller has to set or clear it.
void LevelContainerStartGame::SetUpMatch(gameMode mode, typeOfRecord record) const {
  BigManager& setup = *BigManager::singleton;
  setup.currentGameMode = mode;
  setup.currentLevelrecordType = record;
  setup.currentMap = level->level->MapName();
}

void LevelContainerStartGame::StartAlone(gameMode mode, typeOfRecord record) {
  SetUpMatch(mode, record);
  // An opponent left from an earlier hunt would otherwise stay in the setup of a match played
  // alone.
  BigManager::singleton->currentEnemy.clear();
  BigManager::singleton->currentEnemyUsername.clear();
  StartingMatch();
}

void LevelContainerStartGame::PersonalBest() { StartAlone(gameMode::Total, typeOfRecord::MapRecord); }

void LevelContainerStartGame::Training() { StartAlone(gameMode::Single, typeOfRecord::HoleRecord); }

std::string LevelContainerStartGame::GetRandomEnemy() const {
  // Works on a copy, because the erase must not remove the player from the tile's own board.
  std::vector<std::string> others = level->globalHighscoreNames;
  std::erase(others, BackendManager::singleton->DisplayName());
  // CheckEntryNotZero is true for an empty list. A board that is still empty or holds only the
  // player therefore gives an empty name, and Pick is not called without entries.
  return CheckEntryNotZero(others) ? "" : Service<Random>().Pick(others);
}

void LevelContainerStartGame::RandomEnemy() {
  LogInfo("Start randomEnemy Match");
  Hunt(GetRandomEnemy());
}

void LevelContainerStartGame::HuntGlobal() {
  // SetData fills this name, so before the board has been evaluated it is empty and Hunt starts a
  // personal best run.
  const std::string& name = level->nextPlayerGlobal;
  LogInfo("Should Hunt Global Player: {} - {}", name, level->globalHighscoreNames.size());
  if (!name.empty()) LogInfo("Should Hunt Global Player: {}", name);
  Hunt(name);
}

void LevelContainerStartGame::HuntFriends() { Hunt(level->nextPlayerFriends); }

void LevelContainerStartGame::Hunt(const std::string& name) {
  if (name.empty()) return PersonalBest();
  SetUpMatch(gameMode::Total, typeOfRecord::OnlineMap);
  // The course's intro shows the name before the download has confirmed it.
  BigManager::singleton->currentEnemyUsername = name;
  StartRoutine(getUID(name));
}

// Takes the name by value because the routine outlives the call: a random opponent's name is a
// temporary, and the tile's own strings can change while the lookup waits.
Routine LevelContainerStartGame::getUID(std::string name) {
  ScreenManager::singleton->OpenLoading();
  const auto read = co_await BackendManager::singleton->DBreference.Get(paths::Username(name));
  // Closed before the result is judged, so neither outcome leaves the loading screen open.
  ScreenManager::singleton->CloseLoading();
  if (!backend::IsValidUserId(read.Result().Text()))
    co_return ScreenManager::singleton->OpenPopupErrorConnectionFailed();
  // Reached only with a valid id; a failed lookup leaves the previous currentEnemy in place and
  // does not enter the course.
  BigManager::singleton->currentEnemy = enemyUserID = read.Result().Text();
  StartingMatch();
}

// Does not check whether the ghost has arrived before changing scene, unlike quick play, which
// enters the course only once its ghosts are in.
void LevelContainerStartGame::StartingMatch() {
  BigManager::singleton->DownloadGhost();
  transition->PerformTransition();
}

void LevelContainerStartGame::QuickPlay() {
  ScreenManager& screens = *ScreenManager::singleton;
  // Checked before anything is changed, so an offline player gets only the popup.
  if (!Service<backend::Client>().IsReachable()) return screens.OpenPopupErrorNoInternet();
  LogInfo("Starting Quickplay Match");
  BigManager& setup = *BigManager::singleton;
  setup.ghostDownloaded = false;  // The search screen watches it.
  screens.searchPlayerScreen->SetActive(true);

  // Must come before GetEnemy, because FetchOpponent reads the map from this setup.
  SetUpMatch(gameMode::QuickPlay, typeOfRecord::OnlineMap);
  const std::vector<int> drawn = DrawHoles(Service<Random>());
  // In test mode the selection held so far serves as the fixed holes, and the drawn ones fill
  // places without a usable number.
  setup.currentBahnenSelection =
      setup.testModeCustomSelection ? WithFixedHoles(drawn, setup.currentBahnenSelection) : drawn;
  StartRoutine(GetEnemy(setup.currentBahnenSelection));
}

Routine LevelContainerStartGame::GetEnemy(std::vector<int> selection) {
  const bool fetched = co_await FetchOpponent(selection);
  // Leaves before the fee is taken, so a search without ghosts costs nothing.
  if (!fetched) co_return ScreenManager::singleton->searchPlayerScreen->SetActive(false);
  level->downloadFinished = true;
  {
    // The inner scope ends the change before the transition, with the fee and the stake record
    // both inside it.
    const ProfileChange change;  // A kill leaves the entry unpaid, or paid and told of.
    BigManager::singleton->RemoveCoins(level->level->feeAmount);
    MatchStake::Begin(
        {.kind = MatchStake::Kind::kQuickPlay, .course = level->level->showName, .coins = level->level->feeAmount});
  }
  transition->PerformTransition();
}

RoutineOf<bool> LevelContainerStartGame::FetchOpponent(std::vector<int> selection) {
  BigManager& profile = *BigManager::singleton;
  BackendManager& gateway = *BackendManager::singleton;
  const std::string map = profile.currentMap, mode = MemberName(gameMode::QuickPlay);
  // The course is tested first, so IsNewbie makes its random draws only on the first two courses.
  const bool newbie = IsMatchmakingCourse(map) && IsNewbie(profile.currentLvl, profile.lastMatches, Service<Random>());

  profile.ghostDownloaded = false;
  auto pool = co_await gateway.DBreference.Get(paths::QuickPlayPool(map));
  // The starter pool replaces the open one only after a successful read, so the check below covers
  // a failure of either.
  if (newbie && pool.Succeeded()) pool = co_await gateway.DBreference.Get(paths::QuickPlayStarterPool(map));
  if (Failed(pool)) {
    ScreenManager::singleton->OpenPopupErrorNoInternet();
    co_return false;
  }

  const NoOpponents excluded{profile.friendsList, profile.userID,
                             ProfileSaveFile().Load<std::string>(save_key::kLastEnemy)};
  const std::vector<std::string> candidates = FindCandidates(pool.Result(), selection, excluded);
  RoutineHandle download;
  // A pool that holds only friends, the player and the last opponent also ends here. The backup is
  // not saved as the last enemy, so the earlier opponent stays excluded next time.
  if (candidates.empty()) {
    LogInfo("No possible Match found - Use Backup Match");
    profile.currentEnemy = Service<DeploymentSettings>().fallbackAccountId;
    download =
        StartRoutine(gateway.DownloadQuickPlayBackup(map, mode, std::string(paths::kBackupGhostName), selection));
  } else {
    profile.currentEnemy = Service<Random>().Pick(candidates);
    ProfileSaveFile().Save(save_key::kLastEnemy, profile.currentEnemy);
    download = StartRoutine(gateway.DownloadQuickPlay(map, mode, profile.currentEnemy, selection));
  }
  // Called after both branches have set currentEnemy, and before the wait for the ghosts.
  gateway.DownloadSkinEnemyData();
  co_await download;
  // The end of the routine does not prove success, so the answer is the flag cleared above.
  co_return profile.ghostDownloaded;
}

}  // namespace pg
