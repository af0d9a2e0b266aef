/*
 * Fills the list of open matches from the profile's three lists, and starts or cancels the match
 * of a row. Each row holds its own copy of a match and hands it to the screen, which checks the
 * deposit, writes the match into BigManager and then runs a routine that downloads the opponent's
 * ghost before the scene changes. The `starting` flag spans that stretch, so a second tap does
 * nothing until the download fails or the screen is disabled. The deposit is taken only after the
 * ghost has arrived.
 */
#include "game/menus/async_match_list.h"

#include <fmt/chrono.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/core/world.h"
#include "engine/ui/picture.h"
#include "engine/ui/scene_transition.h"
#include "engine/ui/text.h"
#include "game/menus/async_match_create.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/online/match_list.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

// The row's label and Continue both ask here, so the amount shown and the amount charged follow
// one rule. With a depositFee of 50, a challenged match gives 50 until the deposit for that enemy
// counts as paid, then 0; any other state gives 0.
int DepositDue(const AsyncMatch& match) {
  const bool due = match.state == backend::MatchEntry::kChallenged && !IsDepositPaid(match.enemy);
  return due ? BigManager::singleton->depositFee : 0;
}

}  // namespace

AsyncMatchMatches* AsyncMatchMatches::Shown() {
  const Object* screen = ScreenManager::singleton ? ScreenManager::singleton->asyncMatchesListScreen.Get() : nullptr;
  return screen && screen->IsActive() ? screen->Get<AsyncMatchMatches>() : nullptr;
}

void AsyncMatchMatches::ReloadMatches() {
  parentSpawn->DestroyChildren();
  const BigManager& profile = *BigManager::singleton;
  AddGroup(headerNewMatch, buttonNewMatch, profile.matchesNew);
  AddGroup(headerYourTurn, buttonYourTurn, profile.matchesYourTurn);
  AddGroup(headerWaiting, buttonWaiting, profile.matchesWaiting);
}

void AsyncMatchMatches::AddGroup(const Template& header, const Template& row, const std::vector<AsyncMatch>& matches) {
  if (!matches.empty()) Instantiate(header, *parentSpawn);
  for (const AsyncMatch& match : matches) Instantiate(row, *parentSpawn).Get<AsyncMatchYourTurnButton>()->match = match;
}

// The match comes by value, because a reload may destroy the row that passed it.
void AsyncMatchMatches::Continue(AsyncMatch match) {
  BigManager& setup = *BigManager::singleton;
  const int deposit = DepositDue(match);
  // The balance is asked about only when something is due, so a match without a deposit starts
  // whatever the player owns.
  if (starting || (deposit > 0 && !CanPayMatchFee(deposit))) return;
  starting = true;

  setup.currentGameMode = gameMode::AsyncClassic;
  setup.currentLevelrecordType = typeOfRecord::OnlineMap;
  setup.currentMap = match.map;
  setup.currentEnemy = match.enemy;
  setup.currentEnemyUsername = match.enemyUsername;
  setup.newAsyncMatch = false;
  // Moved last, since the lines above still read from `match`.
  setup.currentAsyncMatch = std::move(match);
  BackendManager::singleton->DownloadSkinEnemyData();
  StartRoutine(DownloadAndStart(deposit));
}

Routine AsyncMatchMatches::DownloadAndStart(int deposit) {
  BigManager& setup = *BigManager::singleton;
  // Cleared before the request, so that a true left by an earlier download cannot pass for this
  // one.
  setup.ghostDownloaded = false;
  feedback::OpenLoading();
  co_await BackendManager::singleton->DownloadAsync(setup.currentEnemy, setup.currentMap);

  if (!setup.ghostDownloaded) {
    starting = false;
    feedback::CloseLoading();
    LogError("Could not download AsyncGhost");
    co_return ScreenManager::singleton->OpenPopupErrorDownloadingAsyncGhost();
  }
  if (deposit > 0) {
    // Lives to the end of the block and so spans both the payment and its note.
    const ProfileChange change;
    setup.RemoveCoins(deposit);
    NoteDepositPaid(setup.currentEnemy);
  }
  ui::SceneTransition& transition = *Get<ui::SceneTransition>();
  transition.scene = setup.currentMap;
  transition.PerformTransition();
}

// The download has ended with the screen.
void AsyncMatchMatches::OnDisable() {
  // The exchange stands first, so the flag is reset even while the world unloads, and the overlay
  // is closed only if a start was under way.
  if (std::exchange(starting, false) && !World::Current().IsUnloading()) feedback::CloseLoading();
}

void AsyncMatchYourTurnButton::OnStart() {
  usernameText->text = ToUpper(match.enemyUsername);
  StartRoutine(ShowLevel());
  ShowTimeLeft();
  if (!depositText) return;
  const int deposit = DepositDue(match);
  depositText->text = std::to_string(deposit);
  depositText->Owner().Parent()->SetActive(deposit > 0);
}

Routine AsyncMatchYourTurnButton::ShowLevel() {
  const LevelPtr level = co_await LoadAsset<const Level>(LevelAddress(match.map));
  if (!level) co_return;
  mapImage->image = level->backgroundImage;
  mapText->text = level->showName;
  if (entryFeeText) entryFeeText->text = WithThousands(level->feeAmount);
  if (possibleWinText) possibleWinText->text = WithThousands(level->winAmount);
}

void AsyncMatchYourTurnButton::ShowTimeLeft() {
  // Without a readable time `timeLeft` stays empty, IsTimeUp is false, and the row can still be
  // continued.
  const std::optional<int64_t> stamp = ParseInt64(match.timeInteracted);
  if (!stamp) {
    timeLeftText->text = "-- --";
    return;
  }
  const DateTime lastMove = BigManager::UnixTimeStampToDateTime(static_cast<double>(*stamp), false);
  LogInfo("Time Interacted: {}", fmt::localtime(ToUnixMilliseconds(lastMove) / 1000));
  LogInfo("Current time: {}", fmt::localtime(ToUnixMilliseconds(Now()) / 1000));
  timeLeft = lastMove + kTimePerTurn - Now();
  // Rounded down to whole minutes: 5 h 7 min 40 s gives 307 and shows "5h 7min". The last 59
  // seconds show "0h 0min", and "time up" begins at zero.
  const auto minutes = std::chrono::floor<std::chrono::minutes>(*timeLeft).count();
  timeLeftText->text = IsTimeUp() ? "time up" : fmt::format("{}h {}min", minutes / 60, minutes % 60);
}

void AsyncMatchYourTurnButton::ContinueAsyncMatch() {
  if (!IsTimeUp()) Owner().GetInParents<AsyncMatchMatches>()->Continue(match);
}

void AsyncMatchYourTurnButton::Cancel(const AsyncMatch& match) {
  // Offline the match would go on for the opponent, and come back here without the player's holes.
  if (!Service<backend::Client>().IsReachable()) return ScreenManager::singleton->OpenPopupErrorConnectionFailed();
  // The opponent may have ended it first, and must not be paid for that.
  const auto listed = ListedMatch(match.enemy);
  if (!listed || listed->state < 0) return;
  UnlistMatch(match.enemy);
  BackendManager::singleton->CancelAsyncMatch(match.enemy, match.map, match.matchName, match.state, true);
  BackendManager::singleton->SortAsyncMatches();
}

}  // namespace pg
