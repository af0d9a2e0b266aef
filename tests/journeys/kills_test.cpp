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
#include "support/online_play.h"
#include "support/profile_writes.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace fs = std::filesystem;
namespace paths = backend::paths;
using namespace std::chrono_literals;

// What the player has, as the profile and as the account hold it.
struct Holdings {
  int coins = 0, diamonds = 0, xp = 0;
  std::vector<std::string> items;
  std::string hat;                   // Worn.
  std::vector<std::string> levels;   // Of the campaign, unlocked.
  std::vector<std::string> chests;   // In the slots; the opening one is marked.
  std::vector<std::string> granted;  // Chests that wait to be opened.
  int freeRewardsClaimed = 0;

  bool operator==(const Holdings&) const = default;
};

std::string Describe(const Holdings& holdings) {
  return fmt::format(
      "{} coins, {} diamonds, {} xp, items {}, hat {}, levels {}, chests {}, granted {}, {} free rewards claimed",
      holdings.coins, holdings.diamonds, holdings.xp, Join(holdings.items, " "), holdings.hat,
      Join(holdings.levels, " "), Join(holdings.chests, " "), Join(holdings.granted, " "), holdings.freeRewardsClaimed);
}

Holdings InProfile(GameHarness& game) {
  game.Game();
  const BigManager& profile = Profile();
  Holdings holdings{profile.coins,
                    profile.diamonds,
                    profile.currentXP,
                    profile.unlockedSkins,
                    ProfileSaveFile().Load<std::string>(save_key::kHat),
                    profile.unlockedCampaignLevels};
  std::ranges::sort(holdings.levels);
  for (int slot = 0; slot < std::ssize(profile.myChests); ++slot) {
    holdings.chests.push_back(profile.myChests[slot]->name + (slot == profile.OpeningChestSlot() ? "*" : ""));
  }
  std::ranges::sort(holdings.items);
  if (const auto first = ProfileSaveFile().Find<std::string>(save_key::kFreeChest)) holdings.granted.push_back(*first);
  for (const std::string& further : ProfileSaveFile().Load<std::vector<std::string>>(save_key::kFurtherFreeChests)) {
    holdings.granted.push_back(further);
  }
  holdings.freeRewardsClaimed = profile.freeStuffLevel;
  return holdings;
}

// The part of the holdings that the account keeps.
Holdings OnAccount(GameHarness& game, const std::string& id) {
  const backend::BackendAdmin admin(game.Shared()->service);
  Holdings holdings{admin.Read(paths::UserCoins(id)).Int().value_or(0),
                    admin.Read(paths::UserDiamonds(id)).Int().value_or(0),
                    admin.Read(paths::UserXp(id)).Int().value_or(0)};
  const backend::Snapshot items = admin.Read(paths::User(id) + "/unlockedSkins");
  for (const backend::Snapshot& item : items.Children()) holdings.items.push_back(item.Key());
  std::ranges::sort(holdings.items);
  holdings.hat = admin.Read(paths::WornSkin(id, "Hat")).Text();
  const backend::Snapshot levels = admin.Read(paths::User(id) + "/unlockedCampaignLevels");
  for (const backend::Snapshot& level : levels.Children()) holdings.levels.push_back(level.Key());
  std::ranges::sort(holdings.levels);
  return holdings;
}

Holdings AccountPart(Holdings holdings) {
  return {holdings.coins, holdings.diamonds, holdings.xp, holdings.items, holdings.hat, holdings.levels};
}

// Kills the game and keeps the backend's files as they are, so that each later start can begin from them afresh.
class BackendAtRest {
 public:
  explicit BackendAtRest(GameHarness& game) : shared(*game.Shared()) {
    game.Kill();
    shared.service.reset();  // Writes all it has.
    Copy(shared.folder.Path(), kept.Path());
    Restore();
  }

  // Starts `game` again from the data folder `kept`, as a kill left it, with the backend as it was.
  void StartFrom(GameHarness& game, const fs::path& kept) {
    game.Kill();
    Restore();
    ReplaceFolder(game.DataFolder(), kept);
    game.WaitForScene("MainMenu");
  }

  void Restore() {
    const fs::path folder = shared.folder.Path() / fmt::format("backend-{}", ++restored);
    fs::create_directories(folder);
    Copy(kept.Path(), folder);
    shared.service = std::make_shared<backend::Service>(backend::EmbeddedServiceOptions(folder, false), shared.clock);
  }

 private:
  static void Copy(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from)) {
      if (entry.path().filename().string().starts_with(backend::kSqliteFileName)) {
        fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
      }
    }
  }

  Surroundings& shared;
  TemporaryFolder kept;
  int restored = 0;
};

// A registered player with coins, a chest being unlocked and a second one waiting; the account knows it all.
class JourneyKills : public testing::Test {
 protected:
  void SetUp() override {
    id = RegisterByEmail(game, "Ann");
    GiveCoins(game, 3000);
    Profile().AddChest(ChestNamed("Basic"));
    Profile().AddChest(ChestNamed("Basic"));
    game.Tap("Chest Slot 1");
    game.Tap("Start unlocking");
    game.Tap("Back");
    game.WaitFor("the account", [&] { return OnAccount(game, id) == AccountPart(InProfile(game)); });
  }

  // Does `action` offline and restarts the game as a kill after each of its saves would leave it. Each restart, once
  // online, holds what the player had before or after the action, and so does the account.
  void ExpectEveryKillToLeaveBeforeOrAfter(const std::function<void()>& action) {
    game.online = false;
    game.Run(1);
    const Holdings before = InProfile(game);
    ProfileSaves saves(game.DataFolder());
    action();
    saves.Pause(true);
    const Holdings after = InProfile(game);
    ASSERT_NE(before, after);
    game.Quit();
    ASSERT_FALSE(saves.Copies().empty());
    BackendAtRest backend(game);

    game.online = true;
    for (size_t save = 0; save < saves.Copies().size(); ++save) {
      SCOPED_TRACE(fmt::format("killed after save {} of {}", save + 1, saves.Copies().size()));
      backend.StartFrom(game, saves.Copies()[save]);
      CollectLevelUps();
      const Holdings found = InProfile(game);
      EXPECT_TRUE(found == before || found == after)
          << "found " << Describe(found) << "\nbefore " << Describe(before) << "\nafter " << Describe(after);
      if (save + 1 == saves.Copies().size()) {
        EXPECT_EQ(Describe(found), Describe(after)) << "after the last save";
      }
      game.RunUntil([&] { return OnAccount(game, id) == AccountPart(found); }, 40);
      EXPECT_EQ(Describe(OnAccount(game, id)), Describe(AccountPart(found))) << "on the account";
    }
  }

  void CollectLevelUps() {
    game.Run(2);
    while (game.CanTap("COLLECT")) {
      game.Tap("COLLECT");
      game.Run(2);
    }
  }

  GameHarness game;
  std::string id;
};

TEST_F(JourneyKills, OpeningAChestEarly) {
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    game.Tap("Chest Slot 1");
    game.Tap("Open now");
    game.Tap("COLLECT", 20);
    game.Run(2);
  });
}

TEST_F(JourneyKills, OpeningAChestWhoseTimeHasCome) {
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

// Beating the best of a first round brings a chest and a level.
TEST_F(JourneyKills, CollectingTheRewardsOfAMatch) {
  OpenCourse(game);
  PlayRound(game, 4);
  CollectRewards(game);
  CollectLevelUps();
  OpenCourse(game);
  PlayRound(game, 0);
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    CollectRewards(game);
    CollectLevelUps();
  });
}

// The strokes and the track of the last hole's record on this device.
std::pair<int, std::optional<GhostTrack>> LastHolesRecord() {
  constexpr int kLastHole = 5;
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
  WaitForTheAccountsBest(game, id, old);
  CollectRewards(game);
  for (game.Run(2); game.CanTap("COLLECT"); game.Run(2)) game.Tap("COLLECT");  // The levels that the round brought.

  game.online = false;
  OpenCourse(game);
  std::optional<ProfileSaves> writes;
  std::pair<int, std::optional<GhostTrack>> oldHole;
  PlayRound(game, 0, [&](int hole) {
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
    if (write + 1 < writes->Copies().size() && found == old) {
      EXPECT_TRUE(BigManager::singleton->missingUpload.empty());
      continue;
    }
    EXPECT_EQ(found, total);
    try {
      WaitForTheAccountsBest(game, id, total);
      GameHarness phone(game.Shared());
      LogInByEmail(phone, "Ann");
      WaitForOwnBest(phone, total);
    } catch (const std::exception& failure) {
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
    const auto arrived = [&] {
      return Profile().QueuedTurns().empty() && admin.Read(paths::Match(benId, annId)).Text() == "0 FriendlyForest" &&
             admin.File(paths::MatchTurnFile(annId, benId));
    };
    EXPECT_EQ(Profile().coins, coins) << "the deposit, paid once";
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
