#include "backend/service/house_moves.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "backend/client/records.h"
#include "backend/service/database.h"
#include "backend/service/player_writes.h"
#include "backend/service/stored_files.h"
#include "base/gzip.h"
#include "base/log.h"

namespace pg::backend {
namespace {

constexpr char kMarker[] = "0";
constexpr char kRecordedMode[] = "Total";
constexpr std::size_t kLargestRun = 4 << 20;  // Bytes of an inflated ghost file.

// The recorded run's keys: "MapRecord - <hole> - ..." for the track of a hole, and the strokes of every hole.
constexpr char kTrackPrefix[] = "MapRecord - ";
constexpr char kHits[] = "MapRecord - MapRecord - Hits";
constexpr char kTotalHits[] = "MapRecord - MapRecord - TotalHits";

// The hole of a track key, or -1 for any other key.
int HoleOf(const std::string& key) {
  if (!key.starts_with(kTrackPrefix)) return -1;
  const std::string rest = key.substr(std::size(kTrackPrefix) - 1);
  int hole = 0;
  std::size_t digits = 0;
  while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) {
    hole = hole * 10 + (rest[digits++] - '0');
  }
  return digits > 0 && rest.compare(digits, 3, " - ") == 0 ? hole : -1;
}

std::string Key(std::string_view kind, const std::string& house, const std::string& player) {
  return fmt::format("{} {} {}", kind, house, player);
}

}  // namespace

std::optional<RecordedRun> RecordedRun::Read(const std::string& bytes) {
  const auto inflated = Gunzip(bytes, kLargestRun);
  if (!inflated) return std::nullopt;
  RecordedRun run{.document = nlohmann::json::parse(*inflated, nullptr, false)};
  if (!run.document.is_object() || !run.document["values"].is_object()) return std::nullopt;
  const nlohmann::json& hits = run.document["values"][kHits]["ints"];
  if (!hits.is_array() || hits.empty() ||
      !std::ranges::all_of(hits, [](const nlohmann::json& hit) { return hit.is_number_integer(); })) {
    return std::nullopt;
  }
  run.hits = hits.get<std::vector<int>>();
  return run;
}

std::string RecordedRun::Turn(int holes) const {
  nlohmann::json turn = document;
  nlohmann::json& values = turn["values"];
  const std::vector<int> played(hits.begin(), hits.begin() + std::clamp<std::ptrdiff_t>(holes, 0, std::ssize(hits)));
  for (auto value = values.begin(); value != values.end();) {
    value = HoleOf(value.key()) >= std::ssize(played) ? values.erase(value) : std::next(value);
  }
  values[kHits] = {{"ints", played}};
  values[kTotalHits] = {{"int", std::accumulate(played.begin(), played.end(), 0)}};
  return Gzip(turn.dump());
}

void HouseMoves::Notice(const std::string& path, DateTime now) {
  // Most writes are neither, which the first letters tell.
  static const std::string invites = paths::Invite("h", "p"), matches = paths::Match("h", "p");
  static const std::string friendsNode = invites.substr(0, invites.find('/') + 1);
  static const std::string matchesNode = matches.substr(0, matches.find('/') + 1);
  if (players.empty() || !(path.starts_with(friendsNode) || path.starts_with(matchesNode))) return;
  const auto keys = SplitPath(path);
  if (keys.size() < 3 || std::ranges::find(players, keys[1]) == players.end()) return;
  const std::string house(keys[1]), player(keys.back());
  if (path != paths::Invite(house, player) && path != paths::Match(house, player)) return;
  // The next jobs look at it and note when it came; the move follows its delay from then.
  noticed.emplace(house, player);
  due = std::min(due, now);
}

bool HouseMoves::IsDue(const std::string& key, DateTime now, std::chrono::seconds delay,
                       std::set<std::string>& seenNow) {
  seenNow.insert(key);
  const DateTime since = seen.try_emplace(key, now).first->second;
  if (now >= since + delay) return true;
  due = std::min(due, since + delay);
  return false;
}

void HouseMoves::Scan(Database& database) {
  for (const std::string& house : players) {
    for (const Entry& entry : database.Read(paths::Invites(house))) {
      if (IsValidUserId(entry.path)) noticed.emplace(house, entry.path);
    }
    // Most matches wait for the player, which asks for no move and no further read.
    for (const Entry& entry : database.Read(paths::Matches(house))) {
      const auto parsed = MatchEntry::Parse(ToText(entry.value));
      if (IsValidUserId(entry.path) && !(parsed && parsed->state == MatchEntry::kWaiting)) {
        noticed.emplace(house, entry.path);
      }
    }
  }
}

void HouseMoves::Play(Database& database) {
  if (players.empty()) return;
  const DateTime now = database.Now();
  // What came in before this process started, or through another process that has gone since. A move found so waits
  // its delay from then, as this process has not seen it before.
  if (now >= nextScan) {
    Scan(database);
    nextScan = now + kScanPeriod;
  }

  due = DateTime::max();
  std::set<std::string> seenNow;
  for (auto pair = noticed.begin(); pair != noticed.end();) {
    const auto& [house, player] = *pair;
    bool waits = false;
    if (database.ValueAt(paths::Invite(house, player))) {
      const bool answer = IsDue(Key("invite", house, player), now, kRequestDelay, seenNow);
      if (answer) Answer(database, house, player);
      waits = !answer;
    }
    const std::string entry = database.TextAt(paths::Match(house, player));
    const auto parsed = MatchEntry::Parse(entry);
    if (!entry.empty() && !(parsed && parsed->state == MatchEntry::kWaiting)) {
      // The entry names the move, so that the next one waits afresh.
      const bool move = IsDue(Key("match", house, player) + ' ' + entry, now, kTurnDelay, seenNow);
      if (move) Move(database, house, player, entry);
      waits = waits || !move;
    }
    pair = waits ? std::next(pair) : noticed.erase(pair);
  }
  std::erase_if(seen, [&](const auto& noted) { return !seenNow.contains(noted.first); });
}

void HouseMoves::Answer(Database& database, const std::string& house, const std::string& player) {
  database.Set(paths::Friend(house, player), kMarker);
  database.Set(paths::Friend(player, house), kMarker);
  database.Remove(paths::Invite(house, player));
  log.Write(LogLevel::info, "befriended", fmt::format("House player {} befriended {}", house, player));
}

void HouseMoves::Move(Database& database, const std::string& house, const std::string& player,
                      const std::string& entryText) {
  const auto write = [&](const std::string& path, std::string text) {
    ApplyWrite(database, house, Request{.operation = Operation::set, .target = path, .value = std::move(text)});
  };
  const auto remove = [&](const std::string& path) {
    ApplyWrite(database, house, Request{.operation = Operation::remove, .target = path});
  };
  const auto entry = MatchEntry::Parse(entryText);
  const auto bytes = entry ? database.File(paths::HighscoreGhostFile(entry->map, kRecordedMode, house)) : std::nullopt;
  const auto run = bytes ? RecordedRun::Read(*bytes) : std::nullopt;
  const int holes = run ? static_cast<int>(run->hits.size()) : 0;

  if (!entry || entry->state < MatchEntry::kWaiting || entry->state > holes + 1 || (!run && entry->state > 1)) {
    // The player has ended the match, or it cannot go on: the house's side closes.
    remove(paths::Match(house, player));
    database.Remove(paths::MatchMessage(house, player));
    DeletePlayerFile(database, paths::MatchTurnFile(house, player));
    return;
  }
  if (!run) {
    // No run of its own on this course: the house turns the challenge down, as a player would.
    const std::string declined = MatchEntry{MatchEntry::kDeclined, entry->map}.ToText();
    write(paths::MatchMessage(player, house), declined);
    write(paths::Match(player, house), declined);
    remove(paths::Match(house, player));
    log.Write(LogLevel::info, "no run", fmt::format("House player {} has no run on {}", house, entry->map));
    return;
  }
  if (entry->state == holes + 1) {
    // The player has answered the last hole: the house has seen the verdict.
    remove(paths::Match(house, player));
    DeletePlayerFile(database, paths::MatchTurnFile(house, player));
    return;
  }
  // In the order of a game: the file, the other's entry, the own entry.
  const int sends = entry->state + 1;
  ApplyFileWrite(
      database, house,
      Request{
          .operation = Operation::putFile, .target = paths::MatchTurnFile(player, house), .bytes = run->Turn(sends)},
      0);
  write(paths::Match(player, house), MatchEntry{sends, entry->map}.ToText());
  write(paths::Match(house, player), MatchEntry{MatchEntry::kWaiting, entry->map}.ToText());
}

}  // namespace pg::backend
