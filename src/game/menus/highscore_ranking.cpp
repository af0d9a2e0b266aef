/*
 * Runs the leaderboard screen that switches between the season's board and the all-time board. The
 * caller fills both pairs of lists before the screen is shown; OpenPeriod copies one pair into the
 * inherited `names` and `values` and lets the base class draw them. The reward rows and the
 * season's end come from one read, which FillPrices starts and whose end time then feeds the
 * countdown.
 */
#include "game/menus/highscore_ranking.h"

#include "backend/client/records.h"
#include "base/text.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/requests.h"
#include "game/profile/big_manager.h"

namespace pg {

// Drops the seconds and leaves out days or hours that are zero, while minutes are shown even at
// zero. 93,900,000 ms gives "1d 2h 5min", and half a minute gives "0min".
std::string SeasonCountdownText(std::chrono::milliseconds left) {
  using namespace std::chrono;
  if (left <= 0ms) return "Season ended!";
  const auto wholeDays = floor<days>(left);
  // Less than a day remains here, so the hours stay between 0 and 23.
  const hh_mm_ss rest(left - wholeDays);
  std::string text;
  if (wholeDays.count() > 0) text += fmt::format("{}d ", wholeDays.count());
  if (rest.hours().count() > 0) text += fmt::format("{}h ", rest.hours().count());
  return text + fmt::format("{}min", rest.minutes().count());
}

// Runs when the row is activated, so the numbers must be set before that. A zero leaves its label
// as it was.
void ScreenSeasonRewardsReward::OnEnable() {
  if (winner > 0) winnerText->text = Ordinal(winner) + (winnerRangeEnd > 0 ? "-" + Ordinal(winnerRangeEnd) : "");
  if (winAmount > 0) amountText->text = std::to_string(winAmount);
}

void ScreenHighscoreRanking::OnStart() {
  seasonHighscore = true;
  if (!startedRanking) {
    CalculateSeasonTime();
    // On the gateway, so that the table also arrives when the screen is left meanwhile.
    BackendManager::singleton->StartRoutine(FillPrices(*this));
  }
  ScreenHighscore::OnStart();
}

// The next visit starts with the season's flags and panels again. The lists are not reset here;
// whoever opens the screen sets them.
void ScreenHighscoreRanking::OnDisable() {
  ScreenHighscore::OnDisable();
  SelectPeriod(true);
}

// OpenPeriod clears `friends`, so after a change of period the friends' list is sorted again from
// the new names.
void ScreenHighscoreRanking::OpenFriendsHighscore() {
  if (!friends) SortFriendsList();
  ScreenHighscore::OpenFriendsHighscore();
}

void ScreenHighscoreRanking::OpenSeasonHighscore() {
  if (!seasonHighscore) OpenPeriod(true);
}

void ScreenHighscoreRanking::OpenAllTimeHighscore() {
  if (!allTimeHighscore) OpenPeriod(false);
}

void ScreenHighscoreRanking::SelectPeriod(bool season) {
  seasonHighscore = season;
  allTimeHighscore = !season;
  winsParent->SetActive(season);
  seasonTimerParent->SetActive(season);
}

// Both view flags are cleared first, so that neither view counts as open when the global one is
// requested.
void ScreenHighscoreRanking::OpenPeriod(bool season) {
  names = season ? namesSeason : namesAllTime;
  values = season ? valuesSeason : valuesAllTime;
  SelectPeriod(season);
  friends = global = false;
  OpenGlobalHighscore();
}

void ScreenHighscoreRanking::CalculateSeasonTime() {
  seasonTimerParent->Child(1).Get<ui::Text>()->text = SeasonCountdownText(seasonEndTime - Now());
}

// Static and given a Ref, because the screen can be destroyed during the wait; it is tested again
// before it is touched.
Routine ScreenHighscoreRanking::FillPrices(Ref<ScreenHighscoreRanking> screen) {
  screen->startedRanking = true;
  const std::optional<int64_t> end = co_await FillSeasonRewards(screen->winsParent);
  if (!end || !screen) co_return;
  screen->seasonEndTime = BigManager::UnixTimeStampToDateTime(static_cast<double>(*end), false);
  LogInfo("Season End: {}", *end);
  screen->CalculateSeasonTime();
}

RoutineOf<std::optional<int64_t>> FillSeasonRewards(Ref<Object> winsParent) {
  // Rows stay hidden if the read fails or the table has fewer entries than there are rows.
  for (Object* row : winsParent->Children()) row->SetActive(false);
  const auto read = co_await Service<backend::Client>().Get(paths::SeasonRewards());
  if (read.IsFaulted()) LogInfo("Error Catching Data");
  if (read.IsFaulted() || !winsParent) co_return std::nullopt;

  const backend::SeasonRewardTable table = backend::ParseSeasonRewardTable(read.Result().Child(paths::kTotalColumn));
  for (int i = 0; i < std::ssize(table) && i < winsParent->ChildCount(); ++i) {
    LogInfo("Found Winamount: {}", table[i].amount);
    auto& row = *winsParent->Child(i).Get<ScreenSeasonRewardsReward>();
    row.winner = table[i].firstPlace;
    // Places 4 to 10 give a range end of 10; places 1 to 1 give 0, which shows a single place.
    row.winnerRangeEnd = table[i].lastPlace > table[i].firstPlace ? table[i].lastPlace : 0;
    row.winAmount = table[i].amount;
    // Comes last, since activating the row makes its OnEnable write the labels from the fields
    // above.
    row.SetActive(true);
  }
  // A missing timestamp becomes 0, which still counts as a value, so the caller goes on with it.
  co_return read.Result().Child("SeasonTimestamp").Int64().value_or(0);
}

}  // namespace pg
