/*
 * Writes the player's scores to the online boards, fills course tiles from them and keeps track of
 * the season's end. The Set methods drop a zero score and then start a routine that writes under
 * the player's display name. Classic and campaign boards take the value as it is, while quick play
 * boards hold running sums, so these are read first. The Get methods pass through FillTile, which
 * copies a board into a tile. The season check compares the server's end with the saved one to
 * notice a new season.
 */
#include "backend/client/records.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/core/world.h"
#include "game/menus/event_manager.h"
#include "game/menus/season.h"
#include "game/online/backend_manager.h"
#include "game/online/board_tile.h"
#include "game/online/requests.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

constexpr int kCoinsForRateRequest = 3500;
constexpr std::chrono::hours kSeasonEnding{24};

Ref<BoardTile> FindTile(const std::string& map) {
  const Object* tile = FindObject(CourseTileName(map));
  return tile ? tile->Get<BoardTile>() : nullptr;
}

// Adds in 64 bits and clamps, because signed overflow of int is undefined. 2147483000 + 1000 gives
// 2147483647 rather than a negative sum on the board.
int SaturatedSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

// Run when the server names another season end than the saved one. The new end and the cleared
// flags go into one edit, so the save can't hold the new end with the old season's flags. The
// totals in memory and the ranking widget, if one is on the screen, are reset to match.
void BeginSeason(BigManager& profile, const std::string& end) {
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    saved.Save(save_key::kSeasonEnd, end);
    for (const char* flag :
         {save_key::kSeasonEndNotification, save_key::kSeasonEndShown, save_key::kSeasonStartShown}) {
      saved.Save(flag, false);
    }
    saved.Delete(save_key::kRank);
    saved.Delete(save_key::kWins);
  });
  profile.winRankTotal = profile.winCoinsTotal = 0;
  if (UiRanking* widget = FindFirst<UiRanking>()) widget->ShowUnranked();
  profile.seasonEndNotificationSet = false;
}

}  // namespace

// The result tells whether the write arrived. SendCourseBest relies on it to decide if a queued
// upload may be removed.
RoutineOf<bool> BackendManager::WriteScore(std::string board, std::string map, int value) {
  return Written(DBreference.Set(paths::BoardEntry(board, DisplayName()), value),
                 fmt::format("Data written: Map: {} - Value: {}", map, value));
}

void BackendManager::SetHighscoreTotalMap(const std::string& map, int score, gameMode mode) {
  if (score != 0 && !map.empty()) StartForAccount(SetHighscoreTotal(map, score, mode));
}

Routine BackendManager::SetHighscoreTotal(std::string map, int value, gameMode mode) {
  co_await WriteScore(paths::ClassicBoard(map, MemberName(mode)), map, value);
}

void BackendManager::SetHighscoreCampaignMap(const std::string& map, int score, gameMode mode) {
  if (score != 0 && !map.empty()) StartForAccount(SetHighscoreCampaign(map, score, mode));
}

Routine BackendManager::SetHighscoreCampaign(std::string map, int value, gameMode mode) {
  co_await WriteScore(paths::CampaignBoard(map, MemberName(mode)), map, value);
}

void BackendManager::SetHighscoreQuickplay(const std::string& map, int score, const std::string& type) {
  if (score == 0) return;
  // A score without a map reaches no board, yet the notification and the pack below are still
  // handled.
  if (!map.empty()) {
    StartForAccount(SetHighscoreQuickplayMapTask(map, score, type));
    StartForAccount(SetHighscoreQuickplayTotalTask(score, type));
  }
  BigManager::singleton->ScheduleLocalNotificationSeasonEnds();
  ActivatePrivatePack(kStarterPack, false);
}

// Zero means that the player has no entry yet, nullopt that the read failed. Callers must keep the
// two apart: treating a failed read as 0 would replace a sum of 5000 with just the latest match's
// coins.
RoutineOf<std::optional<int>> BackendManager::ReadSum(std::string board) {
  const auto read = co_await DBreference.Get(paths::BoardEntry(board, DisplayName()));
  if (!Failed(read)) co_return read.Result().Int().value_or(0);
  LogTry("Error Writing Data");
  co_return std::nullopt;
}

Routine BackendManager::SetHighscoreQuickplayMapTask(std::string map, int value, std::string type) {
  const std::optional<int> current = co_await ReadSum(paths::QuickPlayBoard(map));
  if (current) co_await WriteScore(paths::QuickPlayBoard(map, type), map, SaturatedSum(*current, value));
}

Routine BackendManager::SetHighscoreQuickplayTotalTask(int value, std::string type) {
  const std::optional<int> current = co_await ReadSum(paths::AllMapsBoard());
  if (!current) co_return;
  const int sum = SaturatedSum(*current, value);
  // True only for the match that crosses the threshold. 3400 + 200 asks for a rating, 3600 + 200
  // doesn't, and reaching exactly 3500 counts.
  if (*current < kCoinsForRateRequest && sum >= kCoinsForRateRequest) {
    EventManager::singleton->OpenRateRequest();
  }
  co_await Written(DBreference.Set(paths::BoardEntry(paths::AllMapsBoard(type), DisplayName()), sum),
                   fmt::format("Data written: Total Coin Highscore: {}", sum));
}

RoutineOf<bool> BackendManager::FillTile(std::string board, Ref<BoardTile> tile, bool highestFirst) {
  const auto read = co_await DBreference.Get(board, backend::Order::byValue);
  // The tile may have been destroyed during the read, or never found by FindTile, so it is checked
  // here and not before.
  if (Failed(read) || !tile) co_return false;
  backend::HighscoreBoard rows = backend::ParseHighscoreBoard(read.Result());
  // The board is requested in ascending order of value, which suits lists where the lowest comes
  // first. Campaign boards want the highest first.
  if (highestFirst) std::ranges::reverse(rows);
  // Names and scores are parallel lists, matched by index, so they are cleared and filled
  // together. Without the clearing, a second download would append to the first.
  tile->globalHighscoreNames.clear();
  tile->globalHighscoreScore.clear();
  for (backend::BoardRow& row : rows) {
    tile->globalHighscoreNames.push_back(std::move(row.name));
    tile->globalHighscoreScore.push_back(row.score);
  }
  tile->downloadFinished = true;
  co_return true;
}

void BackendManager::GetHighscoreTotalMap(const std::string& map) {
  if (!map.empty()) StartRoutine(GetHighscoreTotal(map));
}

// Every course list has a tile of that name, and another list may be on the screen by the time of the answer.
Routine BackendManager::GetHighscoreTotal(std::string map) {
  co_await FillTile(paths::ClassicBoard(map), FindTile(map), false);
}

void BackendManager::GetHighscoreQuickplay(const std::string& map) {
  if (!map.empty()) StartRoutine(GetHighscoreQuickplayTask(map));
}

Routine BackendManager::GetHighscoreQuickplayTask(std::string map) {
  co_await FillTile(paths::QuickPlayBoard(map), FindTile(map), false);
}

Routine BackendManager::GetHighscoreCampaign(std::string map, Ref<BoardTile> container) {
  LogInfo("Getting Highscore for: {}", map);
  const bool filled = co_await FillTile(paths::CampaignBoard(map), container, true);
  // True from FillTile also means that the tile was there to be filled, which is why the container
  // can be read below.
  if (!filled) co_return;
  if (const LevelCampaignPtr level = Service<Assets>().Find<LevelCampaign>(map)) {
    level->globalHighscoreValues = container->globalHighscoreScore;
  }
}

Routine BackendManager::GetSeasonEndTimestamp() {
  const auto read = co_await DBreference.Get(paths::SeasonTimestamp());
  const std::optional<int64_t> end = read.Result().Int64();
  BigManager* profile = BigManager::singleton;
  if (!end || !profile) co_return;

  profile->seasonEndTime = BigManager::UnixTimeStampToDateTime(static_cast<double>(*end), false);
  // Must come before the reminder check, since BeginSeason clears the shown flags that the check
  // reads. An unchanged end leaves ranks and flags as they are.
  if (const std::string text = read.Result().Text();
      ProfileSaveFile().Load<std::string>(save_key::kSeasonEnd) != text) {
    BeginSeason(*profile, text);
  }

  LogInfo("Season End: {}", ToUnixMilliseconds(profile->seasonEndTime));
  LogInfo("Current Time: {}", ToUnixMilliseconds(Now()));
  // With 23 hours left the ending reminder is due, with 25 the starting one. An end already past
  // gives a negative difference and counts as ending too.
  const bool ending = profile->seasonEndTime - Now() <= kSeasonEnding;
  if (!ProfileSaveFile().Load<bool>(ending ? save_key::kSeasonEndShown : save_key::kSeasonStartShown)) {
    EventManager::singleton->OpenSeasonReminder(ending);
  }
}

}  // namespace pg
