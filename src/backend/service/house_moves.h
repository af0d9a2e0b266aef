#pragma once

#include <algorithm>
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
// jobs first finds the work, and the others then find it done, as each move is looked at again under the write lock;
// a move made twice writes the same again. A process hears at once only of the moves written through it, so each also
// looks through the house players' requests and matches every `kScanPeriod`, which finds those of a process that has
// gone.
class HouseMoves {
 public:
  static constexpr std::chrono::seconds kRequestDelay{4};
  static constexpr std::chrono::seconds kTurnDelay{6};
  static constexpr std::chrono::seconds kScanPeriod{15};

  // The user ids of the house players.
  std::vector<std::string> players;

  // A player has written `path`. Cheap for every other path, as it is called for every write.
  void Notice(const std::string& path, DateTime now);
  // When the next move or the next look through the house players' nodes may be due.
  DateTime Due() const { return players.empty() ? DateTime::max() : std::min(due, nextScan); }
  // Makes the moves that are due, and notes the time of those that are new.
  void Play(Database& database);

 private:
  void Answer(Database& database, const std::string& house, const std::string& player);
  void Move(Database& database, const std::string& house, const std::string& player, const std::string& entryText);
  // Whether the move on `key` has waited long enough; notes when it was first seen.
  bool IsDue(const std::string& key, DateTime now, std::chrono::seconds delay, std::set<std::string>& seenNow);

  // Adds every pair that the house players' nodes hold to `noticed`.
  void Scan(Database& database);

  // The pairs of a house player and a player that may wait for a move.
  std::set<std::pair<std::string, std::string>> noticed;
  DateTime nextScan = DateTime::min();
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
