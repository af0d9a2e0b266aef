/*
 * Checks that a player's action cut short by a kill is found either undone or complete at the next
 * start. The fixture tests hand the action as a lambda to ExpectEveryKillToLeaveBeforeOrAfter;
 * whatever they do ahead of that call belongs to the state the action starts from. The last two
 * tests take the steps themselves: they record copies of the saved data while a match is played
 * offline, quit, then start online from each copy in turn and compare what device and backend
 * hold. Their order matters: recording pauses before the quit, and BackendAtRest is built after
 * it.
 */
#include <gtest/gtest.h>

#include "backend/client/paths.h"
#include "backend/service/service.h"
#include "backend/service/store.h"
#include "base/text.h"
#include "engine/core/save_store.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_async.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/save_keys.h"
#include "support/backend_admin.h"
#include "support/classic_round.h"
#include "support/economy.h"
#include "support/friend_match.h"
#include "support/kill_restarts.h"
#include "support/online_play.h"
#include "support/profile_writes.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace fs = std::filesystem;
namespace paths = backend::paths;
using namespace std::chrono_literals;

TEST_F(JourneyKills, OpeningAChestEarly) {
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    game.Tap("Chest Slot 1");
    game.Tap("Open now");
    game.Tap("COLLECT", 20);
    game.Run(2);
  });
}

TEST_F(JourneyKills, OpeningAChestWhoseTimeHasCome) {
  // The wait lies outside the lambda, so it is part of the starting state, and the button to tap
  // is OPEN instead of Open now.
  game.MoveClock(4h);
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    game.Tap("Chest Slot 1");
    game.Tap("OPEN");
    game.Tap("COLLECT", 20);
    game.Run(2);
  });
}

TEST_F(JourneyKills, BuyingAChest) {
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    game.Tap("Shop");
    game.Tap("Buy Basic");
    // OPEN is located but not tapped: the action ends with the chest bought and still shut, which
    // is where the next test starts.
    game.Locate("OPEN");
  });
}

TEST_F(JourneyKills, OpeningABoughtChest) {
  game.Tap("Shop");
  game.Tap("Buy Basic");
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    game.Tap("OPEN");
    game.Tap("COLLECT", 20);
    game.Run(2);
  });
}

TEST_F(JourneyKills, BuyingAHat) {
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    game.Tap("Shop");
    game.Tap("Balls & hats");
    game.Tap("Buy");
    game.Tap("Buy with coins");
    game.Run(1);
    game.Tap("Home");
  });
}

TEST_F(JourneyKills, PuttingOnAHat) {
  game.Tap("Shop");
  game.Tap("Balls & hats");
  game.Tap("Buy");
  game.Tap("Buy with coins");
  game.Tap("Home");
  // Relies on the hat just bought being the last entry of unlockedSkins; its name is also the
  // label tapped below.
  const std::string hat = Profile().unlockedSkins.back();
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    game.Tap("Skins");
    game.Tap("Hats");
    game.Tap(hat);
    game.Tap("Home");
  });
}

TEST_F(JourneyKills, UnlockingACampaignLevelEarly) {
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    game.Tap("Campaign");
    game.Tap("Unlock now Level_3");
    game.Run(1);
  });
}

TEST_F(JourneyKills, ClaimingAFreeReward) {
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    game.Tap("FREE");
    game.Tap("Claim");
    game.Run(1.5f);
    game.Tap("Back");
  });
}

// Beating the best of a first round brings a chest and a level. The score card shows the round done, so a kill from
// there on leaves its rewards paid.
TEST_F(JourneyKills, FinishingARoundAndCollectingItsRewards) {
  // This round, played with 4, sets a best that the round with 0 can beat. Its rewards are
  // collected here so that the lambda pays only those of the second round.
  OpenCourse(game);
  PlayRound(game, 4);
  CollectRewards(game);
  CollectLevelUps();
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    OpenCourse(game);
    PlayRound(game, 0);
    Done();
    CollectRewards(game);
    CollectLevelUps();
  });
}

// The strokes and the track of the last hole's record on this device.
std::pair<int, std::optional<GhostTrack>> LastHolesRecord() {
  // Holes count from zero, so 5 is the sixth.
  constexpr int kLastHole = 5;
  // Strokes and track come from one reading, so the pair never mixes two states of the file.
  const SaveDocument records = GhostFile(ghost_path::Own(kFirstCourse)).Read();
  return {BestHoleShots(records, kLastHole), FindTrack(records, ghost_key::Track(typeOfRecord::HoleRecord, kLastHole))};
}

// A round that beats the course best by a stroke a hole, played offline. A kill after any write of its last hole
// leaves the old bests with nothing to send, or the new ones, which a restart online sends with their ghost. A hole
// record keeps its own track throughout.
TEST(JourneyKillsCourseBest, EveryKillKeepsTheOldBestOrSendsTheNewOneWithItsGhost) {
  GameHarness game;
  const std::string id = RegisterByEmail(game, "Ann");
  RemoveHousePlayers(game);
  OpenCourse(game);
  PlayRound(game, 1);
  const int old = GameManager::singleton->currentHitTotal;
  // The old best has to reach the account before the game goes offline. Otherwise its own upload
  // could still be queued, and the check for an empty missingUpload below would fail.
  WaitForTheAccountsBest(game, id, old);
  CollectRewards(game);
  for (game.Run(2); game.CanTap("COLLECT"); game.Run(2)) game.Tap("COLLECT");  // The levels that the round brought.

  game.online = false;
  OpenCourse(game);
  std::optional<ProfileSaves> writes;
  std::pair<int, std::optional<GhostTrack>> oldHole;
  PlayRound(game, 0, [&](int hole) {
    // Calls for holes 0 to 4 return at once. At 5 the old record is read before recording starts,
    // while there is still an old one to read.
    if (hole < 5) return;
    oldHole = LastHolesRecord();
    writes.emplace(game.DataFolder(), true);
  });
  const int total = GameManager::singleton->currentHitTotal;
  ASSERT_LT(total, old);
  game.WaitFor("the best to be queued and kept",
               [&] { return !BigManager::singleton->missingUpload.empty() && OwnBest() == total; });
  game.Run(2);
  writes->Pause(true);
  const auto newHole = LastHolesRecord();
  // Without a better record on the last hole, old and new would be alike and the comparison in the
  // loop would prove nothing.
  ASSERT_LT(newHole.first, oldHole.first);
  game.Quit();
  ASSERT_FALSE(writes->Copies().empty());
  BackendAtRest backend(game);

  game.online = true;
  for (size_t write = 0; write < writes->Copies().size(); ++write) {
    SCOPED_TRACE(fmt::format("killed after write {} of {}", write + 1, writes->Copies().size()));
    backend.StartFrom(game, writes->Copies()[write]);
    const int found = OwnBest();
    const auto hole = LastHolesRecord();
    EXPECT_TRUE(hole == oldHole || hole == newHole) << hole.first << " strokes on the last hole";
    // Only the last copy must hold the new best. With three copies, the first two may still show
    // the old one and stop here; the third goes on and fails the next check if it does.
    if (write + 1 < writes->Copies().size() && found == old) {
      EXPECT_TRUE(BigManager::singleton->missingUpload.empty());
      continue;
    }
    EXPECT_EQ(found, total);
    try {
      WaitForTheAccountsBest(game, id, total);
      // A second device signed in to the same account, so the best it shows has to come from the
      // backend and not from the first device's files.
      GameHarness phone(game.Shared());
      LogInByEmail(phone, "Ann");
      WaitForOwnBest(phone, total);
    } catch (const std::exception& failure) {
      // A wait that throws fails this write alone, and the loop goes on to the next copy. Only the
      // first line of the message is kept.
      ADD_FAILURE() << std::string_view(failure.what()).substr(0, std::string_view(failure.what()).find('\n'));
    }
  }
}

// Ben answers Ann's challenge offline. A kill after any write of his visit leaves the turn to be played again with
// nothing queued, or sends it at the next start online.
TEST(JourneyKillsTurn, EveryKillLeavesTheTurnToPlayOrSendsIt) {
  GameHarness ann, ben(ann.Shared());
  const std::string annId = RegisterByEmail(ann, "Ann"), benId = RegisterByEmail(ben, "Ben");
  Befriend(ann, annId, benId);
  GiveCoins(ann, 1000);
  GiveCoins(ben, 1000);
  ChallengeFriend(ann, "Ben");
  PlayVisit(ann);
  LeaveVisit(ann);
  ann.Kill();

  OpenTurn(ben);
  const int coins = Profile().coins;
  // The deposit is gone before recording starts, so every copy should restart with this sum.
  // Paying it again would leave 1000 - 2 * kDeposit.
  ASSERT_EQ(coins, 1000 - kDeposit);
  ben.online = false;
  ProfileSaves writes(ben.DataFolder(), true);
  PlayVisit(ben);
  ben.WaitFor("the turn to be queued", [] { return !Profile().QueuedTurns().empty(); });
  writes.Pause(true);
  ben.Quit();
  ASSERT_FALSE(writes.Copies().empty());
  BackendAtRest backend(ben);

  ben.online = true;
  for (size_t write = 0; write < writes.Copies().size(); ++write) {
    SCOPED_TRACE(fmt::format("killed after write {} of {}", write + 1, writes.Copies().size()));
    backend.StartFrom(ben, writes.Copies()[write]);
    const backend::BackendAdmin admin(ben.Shared()->service);
    // An empty queue alone is not enough, since a copy from before the turn was queued has one
    // too. The match entry must also have gone from 1 to 0 and the turn's file must exist.
    const auto arrived = [&] {
      return Profile().QueuedTurns().empty() && admin.Read(paths::Match(benId, annId)).Text() == "0 FriendlyForest" &&
             admin.File(paths::MatchTurnFile(annId, benId));
    };
    EXPECT_EQ(Profile().coins, coins) << "the deposit, paid once";
    // Sent turns end here. The rest have had the full 40 to arrive, so what follows checks the
    // other permitted outcome: nothing queued, the match entry unchanged and the challenge still
    // open.
    if (ben.RunUntil(arrived, 40)) continue;
    EXPECT_LT(write + 1, writes.Copies().size()) << "the last write leaves the turn unsent";
    EXPECT_TRUE(Profile().QueuedTurns().empty());
    EXPECT_EQ(admin.Read(paths::Match(benId, annId)).Text(), "1 FriendlyForest");
    ben.Tap("Friend Matches");
    EXPECT_TRUE(ben.CanTap("Accept")) << "the challenge is there to answer";
    ben.Tap("Back");
  }
}

}  // namespace
}  // namespace pg
