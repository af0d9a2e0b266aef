#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/log.h"

namespace pg::backend {

class Database;

// The house players befriend whoever asks them and play their turns of friend matches, each a few seconds after the
// move that it answers. A turn is the run that the house player has recorded on the course, cut to the holes that the
// turn has reached, as its ghost already is on the boards. Of several processes on one store, the one that runs its
// jobs first finds the work; a move made twice writes the same again.
class HouseMoves {
 public:
  static constexpr std::chrono::seconds kRequestDelay{4};
  static constexpr std::chrono::seconds kTurnDelay{6};

  // The user ids of the house players.
  std::vector<std::string> players;

  // A player has written `path`. Cheap for every other path, as it is called for every write.
  void Notice(const std::string& path, DateTime now);
  // When the next move may be due; DateTime::max() when nothing waits. Only the moves noticed by this process, and
  // those waiting when it started, are made.
  DateTime Due() const { return due; }
  // Makes the moves that are due, and notes the time of those that are new.
  void Play(Database& database);

 private:
  void Answer(Database& database, const std::string& house, const std::string& player);
  void Move(Database& database, const std::string& house, const std::string& player, const std::string& entryText);
  // Whether the move on `key` has waited long enough; notes when it was first seen.
  bool IsDue(const std::string& key, DateTime now, std::chrono::seconds delay, std::set<std::string>& seenNow);

  // The pairs of a house player and a player that may wait for a move; all of them before the first look.
  std::set<std::pair<std::string, std::string>> noticed;
  bool scanned = false;
  std::map<std::string, DateTime> seen;
  DateTime due = DateTime::max();
  // Any number of players can ask them, so what they do is logged at most every 10 s.
  RepeatedLog log{std::chrono::seconds(10)};
};

// A house player's run on a course, as its ghost file on the boards holds it.
struct RecordedRun {
  nlohmann::json document;
  std::vector<int> hits;  // Strokes, hole by hole; never empty.

  // Nothing for a file that is damaged or holds no strokes.
  static std::optional<RecordedRun> Read(const std::string& bytes);
  // The turn file of a player who has played that many holes of the run.
  std::string Turn(int holes) const;
};

}  // namespace pg::backend
