/*
 * Draws the holes for quick play, decides which pool the player meets and filters that pool for
 * opponents. The random source is passed in, and the functions keep no state between calls.
 */
#include "game/play/courses/matchmaking.h"

#include <algorithm>

#include "backend/client/names.h"
#include "backend/client/snapshot.h"
#include "base/log.h"
#include "engine/core/random.h"
#include "game/play/match_rules.h"

namespace pg {
namespace {

constexpr size_t kQuickPlayHoles = 3;
constexpr int kLastBeginnerLevel = 5;
constexpr int kFewWins = 3;
constexpr int kNewbiePercentWithFewWins = 75;

int NewbiePercent(int beginnerLevel) { return beginnerLevel <= 3 ? 100 : beginnerLevel == 4 ? 60 : 35; }

}  // namespace

std::vector<int> DrawHoles(Random& random) {
  std::vector<int> holes;
  // Repeats are drawn again, so this ends only if a course has at least three holes.
  while (holes.size() < kQuickPlayHoles) {
    const int hole = random.Int(0, kHolesPerCourse);
    if (std::ranges::count(holes, hole)) continue;
    LogInfo("Selected Course: {}", hole);
    holes.push_back(hole);
  }
  return holes;
}

std::vector<int> WithFixedHoles(std::vector<int> drawn, const std::vector<int>& fixed) {
  for (size_t i = 0; i < std::min(drawn.size(), fixed.size()); ++i) {
    if (fixed[i] < 0 || fixed[i] >= kHolesPerCourse) continue;
    // Swapping keeps the holes different. Drawn 2, 5, 7 with fixed 7, -1, 4 becomes 7, 5, 2 after
    // the first place, skips the second and ends as 7, 5, 4.
    if (const auto twin = std::ranges::find(drawn, fixed[i]); twin != drawn.end()) *twin = drawn[i];
    drawn[i] = fixed[i];
  }
  return drawn;
}

bool IsNewbie(int playerLevel, const std::vector<bool>& lastMatches, Random& random) {
  if (playerLevel <= kLastBeginnerLevel) {
    LogInfo("Matchmaking for beginners");
    // A beginner who misses this draw still gets the one below. At level 4 with at most three
    // recent wins, the chance is 60% plus 75% of the other 40%, so 90% in total.
    if (random.Int(0, 100) < NewbiePercent(playerLevel)) return true;
  }
  LogInfo("Matchmaking check");
  if (std::ranges::count(lastMatches, true) > kFewWins) return false;
  LogInfo("Matchmaking for statistic");
  return random.Int(0, 100) < kNewbiePercentWithFewWins;
}

std::vector<std::string> FindCandidates(const backend::Snapshot& pool, const std::vector<int>& holes,
                                        const NoOpponents& excluded) {
  std::vector<std::string> candidates;
  for (const backend::Snapshot& user : pool.Children()) {
    const std::string& id = user.Key();
    if (!backend::IsValidUserId(id)) continue;
    // One missing hole rules a user out: for holes 2, 5 and 7, an entry with only 2 and 5 is
    // skipped.
    if (!std::ranges::all_of(holes, [&](int hole) { return user.HasChild(std::to_string(hole)); })) {
      LogInfo("User did not play selected holes");
    } else if (std::ranges::count(excluded.friends, id)) {
      LogInfo("Found a friend");
    } else if (id == excluded.player) {
      LogInfo("Found myself");
    } else if (id == excluded.lastEnemy) {
      LogInfo("Found last enemy");
    } else {
      LogInfo("Found User: {}", id);
      candidates.push_back(id);
    }
  }
  return candidates;
}

}  // namespace pg
