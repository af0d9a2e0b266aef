/*
 * Shows the player's quick play ranking on the home screen, counting from the last known values to
 * the downloaded ones, and fills the season popup. UiRanking starts with the saved numbers, reads
 * both boards, and lets ChangeValues set the start and the target of each count. Two routines then
 * move `previousCoins` and `previousRank` step by step while OnUpdate draws them. The same
 * downloaded lists are passed to the ranking screen when it opens.
 */
#include "game/menus/season.h"

#include <span>

#include "backend/client/records.h"
#include "base/text.h"
#include "engine/core/save_store.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/menus/event_manager.h"
#include "game/menus/highscore_ranking.h"
#include "game/online/backend_manager.h"
#include "game/online/requests.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

constexpr float kStepSeconds = 0.0155f;
constexpr float kLastPlacesPause = 0.2f;

// A count slows down as it nears its end; below the last stride it goes by ones.
struct Stride {
  // The distance must be greater than this; an equal one falls to the next entry.
  int beyond;
  int step;
};
// Ordered from the largest bound down, since the first match is taken. Each step is smaller than
// its bound, so a count cannot overshoot its target.
constexpr Stride kCoinStrides[] = {{20000, 4900}, {5000, 1500}, {1000, 400}, {500, 200}, {20, 10}};
constexpr Stride kRankStrides[] = {{20000, 1000}, {3000, 350}, {700, 55}, {200, 20}, {60, 2}};

// With the coin strides a distance of 600 is beyond 500 and gives 200, while 20 is not beyond 20
// and gives 1.
int StepFor(int64_t distance, std::span<const Stride> strides) {
  const auto stride = std::ranges::find_if(strides, [&](const Stride& each) { return distance > each.beyond; });
  return stride == strides.end() ? 1 : stride->step;
}

struct OwnEntry {
  int amount = 0;
  // 0 means that the player was found on no board.
  int rank = 0;
  bool ofSeason = false;
};

// Leaves `own` as it is when the player is not on the board.
void ReadBoard(const backend::HighscoreBoard& ascending, std::vector<std::string>& names,
               std::vector<std::string>& values, OwnEntry& own, bool ofSeason) {
  names.clear();
  values.clear();
  const std::string player = BackendManager::singleton->DisplayName();
  // The board comes lowest first, so it is walked backwards to put the best on top. The rank is
  // the list's length after the push: the third row added has rank 3.
  for (auto row = ascending.rbegin(); row != ascending.rend(); ++row) {
    names.push_back(row->name);
    values.push_back(std::to_string(row->score));
    if (row->name == player) own = {row->score, static_cast<int>(names.size()), ofSeason};
  }
}

DateTime SeasonEndFrom(int64_t milliseconds) {
  return BigManager::UnixTimeStampToDateTime(static_cast<double>(milliseconds), false);
}

void LogSeasonEvent(const char* name, int success) {
  Service<backend::Client>().LogEvent(name, {{"success", success}});
}

}  // namespace

void UiRanking::OnStart() {
  const BigManager& profile = *BigManager::singleton;
  if (profile.winCoinsTotal == 0) return ShowUnranked();
  Show(profile.winCoinsTotal, profile.winRankTotal);
}

// Leaving the home screen ends the routines, so coming back takes up whatever they had not finished.
void UiRanking::OnEnable() {
  // `downloaded` is set only after both reads, so a download cut off by leaving the screen starts
  // again here.
  if (!downloaded) StartRoutine(Download());
  if (!enable) return;
  StartRoutine(CountCoins());
  StartRoutine(CountRank());
}

// Draws the moving start values, not the targets, which makes the count visible.
void UiRanking::OnUpdate() {
  if (enable) Show(previousCoins, previousRank);
}

void UiRanking::Show(int coins, int rank) {
  textCoins->text = WithThousands(coins);
  textRank->text = fmt::format("{}.", rank);
}

void UiRanking::ShowUnranked() {
  // Otherwise OnUpdate would overwrite the dashes.
  enable = false;
  textCoins->text = textRank->text = "-";
}

Routine UiRanking::Download() {
  // The boards are read only once the gateway exists, is initialized and has a user.
  co_await WaitUntil([] {
    const BackendManager* gateway = BackendManager::singleton;
    return gateway && gateway->initialized && gateway->User;
  });
  backend::Client& database = BackendManager::singleton->DBreference;
  // Both reads are requested before the first wait, so neither has to wait for the other to
  // finish.
  const auto allTime = database.Get(paths::AllMapsBoard(), backend::Order::byValue);
  const auto season = database.Get(paths::SeasonBoard(), backend::Order::byValue);
  co_await allTime;
  co_await season;
  downloaded = true;
  if (Failed(allTime) || season.IsFaulted() || !BigManager::singleton) co_return;
  // A new season's board starts empty, and is no sign that the player has left it.
  const backend::HighscoreBoard allTimeBoard = backend::ParseHighscoreBoard(allTime.Result());
  const backend::HighscoreBoard seasonBoard = backend::ParseHighscoreBoard(season.Result());
  // With either board empty, the lists and the saved ranking stay as they are.
  if (allTimeBoard.empty() || seasonBoard.empty()) co_return;

  OwnEntry own;
  ReadBoard(allTimeBoard, rankingTotalNames, rankingTotalValues, own, false);
  // The season is read second so that it wins: rank 40 of all time and rank 7 of the season give
  // 7. If the player is missing from the season's board, the all-time entry remains.
  ReadBoard(seasonBoard, rankingSeasonNames, rankingSeasonValues, own, true);
  if (own.rank != 0) ChangeValues(own.amount, own.rank, own.ofSeason);
}

// Takes the start of both counts from the saved profile, and so must read it before the new values
// replace it at the end.
void UiRanking::ChangeValues(int amount, int rank, bool ofSeason) {
  BigManager& profile = *BigManager::singleton;
  // True when a season entry with coins follows either no ranking at all or one taken from the
  // all-time board.
  const bool firstInSeason = ofSeason && amount > 0 && (profile.winCoinsTotal == 0 || profile.winRankAllTime);
  // The coins only count upwards. If 5000 were saved and the new amount is 120, the count starts
  // at 120 and is already finished.
  previousCoins = std::min(profile.winCoinsTotal, amount);
  currentCoins = amount;
  // A player without a saved rank climbs from the last place of the all-time board.
  previousRank = profile.winRankTotal != 0 ? profile.winRankTotal : static_cast<int>(rankingTotalNames.size());
  currentRank = rank;
  enable = true;
  if (firstInSeason) EventManager::singleton->OpenSeasonFirstEntry();
  StartRoutine(CountCoins());
  StartRoutine(CountRank());

  // Saved at once rather than after the count, so leaving the screen in the middle loses nothing.
  profile.winCoinsTotal = amount;
  profile.winRankTotal = rank;
  profile.winRankAllTime = !ofSeason;
  profile.SaveRanking();
}

// Progress lives in the members, so a routine started again by OnEnable goes on from the number
// last reached.
Routine UiRanking::CountCoins() {
  while (previousCoins < currentCoins) {
    previousCoins += StepFor(int64_t{currentCoins} - previousCoins, kCoinStrides);
    co_await Wait(kStepSeconds);
  }
}

// A rank can move either way. From 500 to 100 the distance of 400 gives a step of 20, and the
// clamp turns it into -20, so 480 comes next.
Routine UiRanking::CountRank() {
  while (previousRank != currentRank) {
    const int step = StepFor(std::abs(int64_t{currentRank} - previousRank), kRankStrides);
    // The steps of a single place get an extra pause, so the last places pass slowly.
    if (step == 1) co_await Wait(kLastPlacesPause);
    previousRank += std::clamp(currentRank - previousRank, -step, step);
    co_await Wait(kStepSeconds);
  }
}

void UiRanking::OpenHighscore() {
  auto& screen = *ScreenManager::singleton->highscoreRankingScreen->Get<ScreenHighscoreRanking>();
  screen.showCoinSymbol = true;
  screen.names = screen.namesSeason = rankingSeasonNames;
  screen.values = screen.valuesSeason = rankingSeasonValues;
  screen.namesAllTime = rankingTotalNames;
  screen.valuesAllTime = rankingTotalValues;
  // The lists and the coin flag must be in place before the screen is activated.
  ScreenManager::ShowScreen(screen.Owner());
  screen.headerText->text = "Wins";
}

// Looks for the season's end in three places: the profile in memory, then the save file, then the
// server. A missing or unreadable saved value counts as 0, which lies in the past and so leads to
// the download.
void PopupEventSeason::OnStart() {
  DateTime end = BigManager::singleton->seasonEndTime;
  if (end < Now())
    end = SeasonEndFrom(ParseInt64(ProfileSaveFile().Load<std::string>(save_key::kSeasonEnd)).value_or(0));
  if (end < Now()) {
    StartRoutine(DownloadSeasonEnd());
  } else {
    timeLeftText->text = BigManager::GetTimeLeftString(end, false);
  }
  // Only the popup for a first entry fills the reward rows.
  if (firstEntry) StartRoutine(FillRewards());
}

// The season's end that comes with the rewards is not used here.
Routine PopupEventSeason::FillRewards() { co_await FillSeasonRewards(winsParent); }

Routine PopupEventSeason::DownloadSeasonEnd() {
  const auto read = co_await Service<backend::Client>().Get(paths::SeasonTimestamp());
  const std::optional<int64_t> end = read.Result().Int64();
  // Dashes stand in when the result holds no number.
  timeLeftText->text = end ? BigManager::GetTimeLeftString(SeasonEndFrom(*end), false) : "---";
}

void PopupEventSeason::PlayNow() {
  LogSeasonEvent("Event_Season_PlayNow", 1);
  ScreenManager::singleton->ButtonQuickplay();
}

void PopupEventSeason::OpenRanking() {
  LogSeasonEvent("Event_Season_OpenRanking", 1);
  // The downloaded lists belong to the widget, so the screen is opened through it; without a
  // widget nothing opens.
  if (UiRanking* widget = FindFirst<UiRanking>()) widget->OpenHighscore();
}

void PopupEventSeason::CloseLogs() { LogSeasonEvent("Event_Season_Closed", 0); }

}  // namespace pg
