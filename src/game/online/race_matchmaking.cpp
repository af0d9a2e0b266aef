/*
 * Picks an opponent for a start slot in two steps. RollRaceRule draws a level band from the
 * player's own level and recent results, then ChooseRacer draws a user id from the runs uploaded
 * for that slot. The band is only a preference and gives way when no run fits it, while the
 * exclusions always hold.
 */
#include "game/online/race_matchmaking.h"

#include <algorithm>

#include "backend/client/snapshot.h"
#include "base/log.h"
#include "engine/core/random.h"

namespace pg {
namespace {

// In percent. What is left is open.
struct Odds {
  int completeNewbie = 0;
  int newbie = 0;
  int advanced = 0;
};

constexpr int kLastBeginnerLevel = 6;
constexpr int kWinsOfAGoodRun = 4;
constexpr int kMercyPercent = 25;  // How often a player on a bad run meets newbies.

Odds OddsAt(int level) {
  if (level <= 3) return {100, 0, 0};
  if (level == 4) return {60, 20, 0};
  if (level == 5) return {40, 20, 0};
  if (level == 6) return {15, 15, 0};
  if (level <= 9) return {0, 15, 25};
  return {0, 0, 50};
}

// The level here is the one stored with the run, not that of the player searching.
bool Prefers(RaceRule rule, int level) {
  switch (rule) {
    case RaceRule::completeNewbie: LogInfo("Matchmaking complete Newbie"); return level <= 0;
    case RaceRule::newbie: LogInfo("Matchmaking Newbie"); return level < 4;
    case RaceRule::advanced: LogInfo("Matchmaking Advanced"); return level > 7;
    case RaceRule::open: break;
  }
  return true;
}

const char* ReasonToSkip(const std::string& uid, const RaceExclusions& excluded) {
  if (std::ranges::count(excluded.friends, uid) > 0) return "Found a friend";
  if (uid == excluded.self) return "Found myself";
  if (std::ranges::count(excluded.chosen, uid) > 0) return "Found same player again";
  return nullptr;
}

}  // namespace

RaceRule RollRaceRule(int level, const std::vector<bool>& lastMatches, Random& random) {
  LogInfo("Checking Matchmaking");
  if (level <= kLastBeginnerLevel) LogInfo("Matchmaking for beginners");
  const Odds odds = OddsAt(level);
  // One roll is worn down band by band. At level 5 a roll of 55 drops to 15, then to -5, giving
  // newbie. At level 8 a roll of 30 drops to 15, which is under 25 and gives advanced, unless the
  // mercy draw steps in first.
  int roll = random.Int(0, 100);
  if ((roll -= odds.completeNewbie) < 0) return RaceRule::completeNewbie;
  if ((roll -= odds.newbie) < 0) return RaceRule::newbie;

  LogInfo("Matchmaking check");
  // A history shorter than four matches counts as a bad run too. The mercy draw is a second roll,
  // which leaves the first intact for the final line.
  if (std::count(lastMatches.begin(), lastMatches.end(), true) < kWinsOfAGoodRun) {
    LogInfo("Matchmaking for statistic");
    if (random.Int(0, 100) < kMercyPercent) return RaceRule::newbie;
  }
  return roll < odds.advanced ? RaceRule::advanced : RaceRule::open;
}

std::optional<std::string> ChooseRacer(const backend::Snapshot& runs, RaceRule rule, const RaceExclusions& excluded,
                                       Random& random) {
  LogInfo("Loop through Users");
  if (runs.Children().empty()) {
    LogInfo("No possible Match found - Leave empty");
    return std::nullopt;
  }

  std::vector<std::string> preferred, others;
  for (const backend::Snapshot& run : runs.Children()) {
    if (const char* reason = ReasonToSkip(run.Key(), excluded)) {
      LogInfo("{}", reason);
      continue;
    }
    LogInfo("Found User: {}", run.Key());
    // A run without an integer level enters neither list, so it can't be drawn even as a fallback.
    if (const auto level = run.Int()) (Prefers(rule, *level) ? preferred : others).push_back(run.Key());
  }

  if (!preferred.empty()) return random.Pick(preferred);
  if (others.empty()) {
    LogInfo("No possible Match found - Ignore");
    return std::nullopt;
  }
  LogInfo("Found Enemy out of matchmaking");
  return random.Pick(others);
}

}  // namespace pg
