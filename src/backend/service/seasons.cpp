/*
 * Keeps the season going: it publishes the packs and reward table, and turns one season into the
 * next. The end of the running season is a timestamp in the database, and the pack windows are
 * laid out from it. AdvanceSeason ranks the board, rewards the players, clears the board and moves
 * that timestamp on. In between, CountWinnings adds to the board what a player's all-time total
 * gains.
 */
#include "backend/service/seasons.h"

#include <algorithm>
#include <limits>
#include <set>

#include "backend/client/paths.h"
#include "backend/service/database.h"
#include "backend/service/live_data.h"
#include "base/log.h"
#include "base/text.h"

namespace pg::backend {
namespace {

constexpr std::int64_t kLargestAmount = std::numeric_limits<int>::max();  // What a game can read.

DateTime SeasonEnd(Database& database) { return FromUnixMilliseconds(database.NumberAt(paths::SeasonTimestamp())); }

std::int64_t UnixSeconds(DateTime time) { return ToUnixMilliseconds(time) / 1000; }

// Removes the node first, so that entries missing from the new list do not linger.
void Replace(Database& database, const std::string& path, const std::vector<Entry>& entries) {
  database.Remove(path);
  for (const Entry& entry : entries) database.Set(path + '/' + entry.path, entry.value);
}

void PublishPacks(Database& database, const LiveData& data) {
  // Needs the timestamp of the season to be shown, so callers set it first. With an end on day 40
  // and a length of 30 days, a window from 7 to 14 days runs from day 17 to day 24.
  const DateTime seasonStart = SeasonEnd(database) - data.seasonLength;
  database.Remove(paths::Packs());
  for (const PackData& pack : data.packs) {
    Replace(database, pack.path, pack.record);
    if (!pack.seasonWindow) continue;
    database.Set(pack.path + "/Time/Start", UnixSeconds(seasonStart + pack.seasonWindow->first));
    database.Set(pack.path + "/Time/End", UnixSeconds(seasonStart + pack.seasonWindow->second));
  }
}

// User ids, best first, in the order in which the game shows the board.
std::vector<std::string> Ranking(Database& database) {
  const Snapshot board("", database.Read(paths::SeasonBoard()), Order::byValue);
  std::vector<std::string> ranking;
  std::set<std::string> placed;
  for (auto row = board.Children().rbegin(); row != board.Children().rend(); ++row) {
    const std::string userId = database.TextAt(paths::Username(row->Key()));
    // The walk goes from the highest score down, so a player who holds two names keeps the better
    // row and takes one place.
    if (!userId.empty() && placed.insert(userId).second) ranking.push_back(userId);
  }
  return ranking;
}

// Both ends of a row count: with a row for places 2 to 10, place 10 gets its amount, and a place
// that no row covers gets 0.
int RewardFor(const SeasonRewardTable& table, int place) {
  const auto row = std::ranges::find_if(
      table, [place](const SeasonRewardRow& row) { return row.firstPlace <= place && place <= row.lastPlace; });
  return row == table.end() ? 0 : row->amount;
}

void Reward(Database& database, const std::string& userId, const std::string& currency, std::int64_t amount) {
  // An inbox has room for one season reward, so one that has not been collected is carried along.
  const std::string message = paths::SeasonRewardMessage(userId);
  // With "coins 200" still waiting, a reward of 300 makes "coins 500". What does not parse adds
  // nothing.
  amount += ParseInt(WithoutPrefix(database.TextAt(message), currency + ' ')).value_or(0);
  database.Set(message, fmt::format("{} {}", currency, std::min(amount, kLargestAmount)));
  database.Push(userId, "seasonReward");
}

}  // namespace

void PublishLiveData(Database& database, const LiveData& data) {
  // A restart finds the timestamp and leaves the running season alone.
  if (!database.ValueAt(paths::SeasonTimestamp())) {
    database.Set(paths::SeasonTimestamp(), ToUnixMilliseconds(database.Now() + data.seasonLength));
  }
  Replace(database, paths::SeasonRewardTable(), data.seasonRewards);
  PublishPacks(database, data);
  for (const auto& [path, bytes] : data.pictures) database.PutFile(path, bytes);
}

DateTime AdvanceSeason(Database& database, const LiveData& data) {
  const DateTime end = SeasonEnd(database);
  if (database.Now() < end) return end;

  const SeasonRewardTable table = ParseSeasonRewardTable(Snapshot("", database.Read(paths::SeasonRewardTable())));
  int place = 0;
  for (const std::string& userId : Ranking(database)) {
    database.Set(paths::LastSeasonPlacement(userId), ++place);
    Reward(database, userId, data.seasonCurrency, RewardFor(table, place));
  }
  database.Remove(paths::SeasonBoard());

  // Seasons that passed while the service was down had no players and are skipped.
  const DateTime nextEnd = end + ((database.Now() - end) / data.seasonLength + 1) * data.seasonLength;
  // At 65 days past the end with seasons of 30 days, the division gives 2, so the next end lies 90
  // days after the old one.
  database.Set(paths::SeasonTimestamp(), ToUnixMilliseconds(nextEnd));
  PublishPacks(database, data);
  LogInfo("The season has ended with {} players placed", place);
  return nextEnd;
}

std::int64_t ScoreOf(Database& database, const std::string& board, const std::string& userId) {
  std::int64_t score = 0;
  for (const std::string& name : database.NamesOf(userId)) {
    score = std::max(score, database.NumberAt(paths::BoardEntry(board, name)));
  }
  return score;
}

void CountWinnings(Database& database, const std::string& userId, const std::string& name, std::int64_t total) {
  // A rename copies the total while the old name still has it, so it gains nothing.
  const std::int64_t gain = total - ScoreOf(database, paths::AllMapsBoard(), userId);
  if (gain <= 0) return;
  // Reads the score under any of the player's names but writes it under `name`, so a season score
  // survives a rename.
  const std::int64_t score = ScoreOf(database, paths::SeasonBoard(), userId) + gain;
  database.Set(paths::BoardEntry(paths::SeasonBoard(), name), std::min(score, kLargestAmount));
}

}  // namespace pg::backend
