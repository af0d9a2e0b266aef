/*
 * Checks how rank and next target are read off a score board, and whom matchmaking counts as a
 * beginner or accepts as an opponent. Chance enters through a Random passed in, so beginner rates
 * are measured over many rolls.
 */
#include <gtest/gtest.h>

#include "backend/client/snapshot.h"
#include "engine/core/random.h"
#include "game/play/courses/matchmaking.h"
#include "game/play/courses/standing.h"

namespace pg {
namespace {

TEST(Standing, RanksTiesAlikeAndTargetsTheNextBetterPlayer) {
  struct Case {
    std::vector<int> scores;  // Of a, b, c and d.
    std::string player;
    BoardScope scope;
    int rank;
    std::string target;
  };
  using enum BoardScope;
  // Lower scores are better and ties share a rank: with 3, 5, 5, 7 both fives are second and the
  // seven is fourth. Someone not on the board has rank 0 and targets its last player, but only in
  // the global scope.
  const Case cases[] = {
      {{3, 5, 5, 7}, "a", global, 1, ""},
      {{3, 5, 5, 7}, "c", global, 2, "a"},
      {{3, 5, 5, 7}, "d", friends, 4, "c"},
      {{3, 5, 5, 7}, "x", global, 0, "d"},
      {{3, 5, 5, 7}, "x", friends, 0, ""},
      {{4, 4, 4, 4}, "b", global, 1, "c"},
      {{4, 4}, "b", friends, 1, "a"},
      {{4}, "a", global, 1, ""},
      {{4}, "x", global, 0, "a"},
      {{4}, "x", friends, 0, ""},
      {{}, "x", global, 0, ""},
  };
  Random random;
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    std::vector<std::string> names{"a", "b", "c", "d"};
    names.resize(test.scores.size());
    const Standing standing = FindStanding(names, test.scores, test.player, test.scope, random);
    EXPECT_EQ(standing.rank, test.rank);
    EXPECT_EQ(standing.target, test.target);
  }
}

TEST(Matchmaking, SparesBeginnersAndPlayersWhoKeepLosing) {
  struct Case {
    int level, wins, percent;
  };
  Random random;
  for (const Case test : {Case{3, 10, 100}, {4, 4, 60}, {5, 4, 35}, {5, 3, 84}, {6, 3, 75}, {6, 4, 0}}) {
    int newbies = 0;
    for (int i = 0; i < 1000; ++i) newbies += IsNewbie(test.level, std::vector(test.wins, true), random);
    // A thousand rolls divided by 10 give a percentage. Rates of 0 and 100 must hold exactly;
    // others may stray by 4.
    EXPECT_NEAR(newbies / 10.0, test.percent, test.percent % 100 ? 4 : 0) << "level " << test.level;
  }
}

TEST(Matchmaking, TakesOnlyStrangersWhoPlayedAllTheHoles) {
  // Holes 2 and 0 are asked for, so "partial", with 0 and 1, falls short.
  std::vector<backend::Entry> entries{{"partial/0", 3}, {"partial/1", 3}};
  for (const std::string id : {"me", "pal", "last", "stranger", "Not An Id"}) {
    for (const char* hole : {"/0", "/2"}) entries.push_back({id + hole, 3});
  }
  EXPECT_EQ(FindCandidates(backend::Snapshot("pool", entries), {2, 0}, {{"pal"}, "me", "last"}),
            std::vector<std::string>{"stranger"});
}

}  // namespace
}  // namespace pg
