// A random player goes through the whole game. PUTTERGEIST_SOAK_SEEDS=100-140 runs further seeds.

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/profile/big_manager.h"
#include "soak/checks.h"
#include "soak/random_player.h"
#include "support/economy.h"
#include "support/friend_match.h"
#include "support/live_events.h"
#include "support/sign_in.h"

namespace pg::soak {
namespace {

// A seed makes 20 times 100 deeds, and then at most 150 errands with 5 deeds after each, which is
// up to 750 more.
constexpr int kSpells = 20;
constexpr int kDeedsPerSpell = 100;
constexpr int kMostExtraErrands = 150;

// A seed's remainder picks who plays.
enum Start { kNewcomer, kRichGuest, kVeteran, kTwoFriends, kStarts };

void Endow(int coins, int diamonds, int level) {
  Profile().AddCoins(coins, Vec3(0));
  Profile().AddDiamonds(diamonds, Vec3(0));
  // What the profile already has is taken off, so it ends 30 XP short of the next level whatever
  // it held. With level 4 that is 30 below the start of level 5.
  Profile().AddXP(Profile().XpAtStartOf(level + 1) - 30 - Profile().currentXP);
  Profile().CalculateLevelXP();
  for (const char* chest : {"Basic", "Rare", "VIP"}) Profile().AddChest(ChestNamed(chest));
}

void Prepare(Start start, GameHarness& ann, GameHarness& other) {
  if (start == kNewcomer) return;
  if (start == kRichGuest) {
    SignInAsGuest(ann);
    Endow(20'000, 3'000, 1);
  } else if (start == kVeteran) {
    const std::string cleoId = RegisterByEmail(other, "Cleo");
    Befriend(ann, RegisterByEmail(ann, "Ann"), cleoId);
    Endow(2'500, 150, BigManager::kTopLevel - 1);
    ReceiveTurn(ann, "Ben", 5);
  } else {
    const std::string benId = RegisterByEmail(other, "Ben");
    // Endow takes no harness and fills the current BigManager, so Ben's share has to come before
    // Ann registers.
    Endow(900, 30, 4);
    Befriend(ann, RegisterByEmail(ann, "Ann"), benId);
    Endow(900, 30, 4);
    ann.Run(2);
    ChallengeFriend(ann, "Ben");
    return;
  }
  // The two friends have returned by now, because a restart would break into the match that Ann
  // has just opened.
  ann.Restart();
}

// The run goes on with errands until it has been to each of the `sights`.
void RunSeed(int seed, const std::set<std::string>& sights = {}) {
  const auto start = static_cast<Start>(seed % kStarts);
  GameHarness ann, ben(ann.Shared());
  // A restart by the player counts its game's seed up by one, so the gaps of 500 keep the two
  // games, and those of the next seed, apart for fewer than 500 restarts.
  ann.seed = 1000 * seed;
  ben.seed = ann.seed + 500;
  for (GameHarness* game : {&ann, &ben}) game->settings.administratorCode = kTestAdminCode;
  Journal journal;
  // Built before Prepare first touches a game, since a player must put its own line to the backend
  // in place by then.
  RandomPlayer players[] = {{ann, journal, ann.seed}, {ben, journal, ben.seed}};

  fmt::print(stderr, "seed {}\n", seed);
  try {
    Prepare(start, ann, ben);
    ann.showEventPopups = ben.showEventPopups = true;
    for (int spell = 0; spell < kSpells; ++spell) {
      // Two friends take turns by spell, Ann the even ones and Ben the odd, 1,000 deeds each.
      RandomPlayer& player = players[start == kTwoFriends ? spell % 2 : 0];
      for (int deed = 0; deed < kDeedsPerSpell; ++deed) player.Act();
    }
    FindWayHome(ann, journal);

    // Needs both sides sorted, which std::set sees to for `sights`. An empty set is included in
    // anything, so further seeds run no extra errands.
    const auto hasSeenAll = [&] { return std::ranges::includes(journal.Reached(), sights); };
    for (int errand = 0; errand < kMostExtraErrands && !hasSeenAll(); ++errand) {
      players[0].RunErrand();
      for (int deed = 0; deed < 5; ++deed) players[0].Act();
      FindWayHome(ann, journal);
    }
    EXPECT_TRUE(hasSeenAll()) << fmt::format("it was to reach {}", sights);
  } catch (const HarnessError& error) {
    ADD_FAILURE() << "seed " << seed << ": " << error.what() << "\n" << journal.LastDeeds();
  }
  fmt::print(stderr, "seed {} reached: {}\n", seed, fmt::join(journal.Reached(), ", "));
}

TEST(Soak, ANewcomer) { RunSeed(kNewcomer, {"WelcomePopup", "AuthenticateUserPopup", "Main Menu"}); }
TEST(Soak, ARichGuest) { RunSeed(kRichGuest, {"Single", "Total", "QuickPlay", "Campaign", "Royale"}); }
TEST(Soak, AVeteran) { RunSeed(kVeteran, {"Chest Screen", "Shop Screen", "Wardrobe Screen", "Settings Screen"}); }
TEST(Soak, TwoFriends) { RunSeed(kTwoFriends, {"AsyncClassic", "Async Matches Screen"}); }

TEST(Soak, FurtherSeeds) {
  const char* range = std::getenv("PUTTERGEIST_SOAK_SEEDS");
  if (!range) GTEST_SKIP() << "set PUTTERGEIST_SOAK_SEEDS to a seed, or to a range such as 100-140";
  int first = 0, last = 0;
  // A lone 100 gives 1 and leaves `last` at 0, so the loop ends at `first`; 100-140 gives 2 and
  // runs 41 seeds.
  const int given = std::sscanf(range, "%d-%d", &first, &last);
  ASSERT_GE(given, 1);
  for (int seed = first; seed <= (given == 2 ? last : first); ++seed) RunSeed(seed);
}

}  // namespace
}  // namespace pg::soak
