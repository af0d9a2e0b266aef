/*
 * Checks the two steps of finding a racer: rolling a rule from the player's level and recent
 * results, then choosing a run that fits the rule. Both are random, so they are repeated and the
 * shares or the set of outcomes compared.
 */
#include "game/online/race_matchmaking.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "backend/client/snapshot.h"
#include "engine/core/random.h"

namespace pg {
namespace {

TEST(RaceMatchmaking, TheRuleFollowsTheLevelAndTheLastResults) {
  constexpr int kRolls = 4000;
  const struct {
    int level, wins;
    std::array<float, 4> percent;  // By RaceRule.
  } cases[] = {
      {3, 0, {100, 0, 0, 0}},  {4, 4, {60, 20, 0, 20}}, {5, 4, {40, 20, 0, 40}}, {6, 4, {15, 15, 0, 70}},
      {7, 4, {0, 15, 25, 60}}, {9, 4, {0, 15, 25, 60}}, {10, 5, {0, 0, 50, 50}}, {12, 3, {0, 25, 37.5f, 37.5f}},
  };
  Random random;
  for (const auto& [level, wins, percent] : cases) {
    std::vector<bool> lastMatches(wins, true);
    // The wins come first and losses fill the list up to ten.
    lastMatches.resize(10, false);
    std::array<int, 4> rolled{};
    for (int i = 0; i < kRolls; ++i) ++rolled[static_cast<int>(RollRaceRule(level, lastMatches, random))];
    for (int rule = 0; rule < 4; ++rule) {
      // A rule with a share of 0 must never come up; the others may stray by 3 points.
      EXPECT_NEAR(100.f * rolled[rule] / kRolls, percent[rule], percent[rule] > 0 ? 3 : 0) << level << " " << rule;
    }
  }
}

TEST(RaceMatchmaking, ASlotTakesAPreferredStrangerOrElseAnyStranger) {
  // The last entry holds text for a number and must never be picked.
  const backend::Snapshot runs("2", {{"zero", 0}, {"three", 3}, {"seven", 7}, {"eight", 8}, {"broken", "high"}});
  const struct {
    RaceRule rule;
    RaceExclusions excluded;
    std::set<std::string> picks;
  } cases[] = {
      {RaceRule::completeNewbie, {}, {"zero"}},
      {RaceRule::newbie, {}, {"zero", "three"}},
      {RaceRule::advanced, {}, {"eight"}},
      {RaceRule::open, {}, {"zero", "three", "seven", "eight"}},
      {RaceRule::completeNewbie, {"zero", {"three"}, {}}, {"seven", "eight"}},
      {RaceRule::open, {"zero", {"three", "seven"}, {"eight"}}, {"nobody"}},
  };
  Random random;
  for (const auto& [rule, excluded, picks] : cases) {
    std::set<std::string> picked;
    // Sixty picks make a miss unlikely: among four equal candidates, a given one is missed about 3
    // times in 100 million.
    for (int i = 0; i < 60; ++i) picked.insert(ChooseRacer(runs, rule, excluded, random).value_or("nobody"));
    EXPECT_EQ(picked, picks);
  }
}

}  // namespace
}  // namespace pg
