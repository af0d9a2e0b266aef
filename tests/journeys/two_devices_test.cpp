#include <gtest/gtest.h>

#include "backend/websocket/websocket_transport.h"
#include "base/clock.h"
#include "engine/core/platform.h"
#include "game/online/backend_manager.h"
#include "game/profile/big_manager.h"
#include "hosting/server_process.h"
#include "support/classic_round.h"
#include "support/economy.h"
#include "support/online_play.h"
#include "support/profile_writes.h"
#include "support/sign_in.h"

// Two devices on one account, through the real server: whatever each earns and spends, online or not, the account and
// both devices end at the start plus everything earned less everything spent.
namespace pg {
namespace {

struct Balances {
  int coins = 0, diamonds = 0, xp = 0;

  Balances operator+(const Balances& other) const {
    return {coins + other.coins, diamonds + other.diamonds, xp + other.xp};
  }
  Balances operator-(const Balances& other) const {
    return {coins - other.coins, diamonds - other.diamonds, xp - other.xp};
  }
  bool operator==(const Balances&) const = default;
};

void PrintTo(const Balances& balances, std::ostream* out) {
  *out << fmt::format("{} coins, {} diamonds, {} xp", balances.coins, balances.diamonds, balances.xp);
}

Balances BalancesOf(GameHarness& game) {
  game.Game();
  return {Profile().coins, Profile().diamonds, Profile().currentXP};
}

// What the player does on one device, and what it changes there.
Balances Change(GameHarness& game, const std::function<void()>& act) {
  const Balances before = BalancesOf(game);
  act();
  return BalancesOf(game) - before;
}

// Each level-up screen as the bar reaches it, which takes a while for a level of a few hundred points.
void CollectLevelUpsUpTo(GameHarness& game, int level) {
  while (game.Game(), Profile().rewardedLevel < level) game.Tap("COLLECT", 30);
  CollectLevelUps(game);
}

bool IsOnline() { return Service<Platform>().isNetworkReachable(); }

constexpr Balances kStart{3000, BackendManager::kRegistrationDiamonds, 0};

class TwoDevices : public testing::Test {
 protected:
  TwoDevices() {
    // The server stamps sign-ins with the real time.
    ann.Shared()->clock.Advance(SystemClock().Now() - ann.Shared()->clock.Now());
    PlayOn(ann);
    PlayOn(phone);
    RegisterByEmail(ann, "Ann");
    GiveCoins(ann, kStart.coins);
    LogInByEmail(phone, "Ann");
    AwaitBoth(kStart);
  }

  void PlayOn(GameHarness& game) const {
    game.settings.serverAddress = server.Address();
    game.connect = [address = server.Address()] { return backend::MakeWebSocketTransport({address}); };
  }

  // In real time, as the server answers in its own; both devices run meanwhile.
  void AwaitBoth(const Balances& expected) {
    const auto settled = [&] {
      ann.Step();
      phone.Step();
      return BalancesOf(ann) == expected && BalancesOf(phone) == expected;
    };
    if (!hosting::Eventually(settled)) {
      ADD_FAILURE() << "Ann's tablet has " << testing::PrintToString(BalancesOf(ann)) << ", her phone "
                    << testing::PrintToString(BalancesOf(phone)) << ", not " << testing::PrintToString(expected);
    }
  }

  static void GoOffline(GameHarness& game) {
    game.online = false;
    game.WaitFor("the connection to be lost", std::not_fn(IsOnline));
  }

  // What a device that signs in afterwards restores: the account's balances.
  Balances OnTheAccount(const std::string& item = "") {
    GameHarness fresh(ann.Shared());
    PlayOn(fresh);
    LogInByEmail(fresh, "Ann");
    fresh.Run(1);
    if (!item.empty()) {
      EXPECT_TRUE(Profile().OwnsSkin(item)) << item;
    }
    return BalancesOf(fresh);
  }

  hosting::ServerProcess server;
  GameHarness ann;
  GameHarness phone{ann.Shared()};
};

TEST_F(TwoDevices, WhatOneEarnsOfflineAddsToWhatTheOtherSpendsMeanwhile) {
  GoOffline(ann);
  const Balances earned = Change(ann, [&] { ClaimTheFreeRewards(ann); });
  std::string hat;
  const Balances spent = Change(phone, [&] { hat = BuyAndWearAHat(phone); });
  ASSERT_GT(earned.coins, 0);
  ASSERT_LT(spent.coins, 0);

  ann.online = true;
  AwaitBoth(kStart + earned + spent);
  EXPECT_EQ(OnTheAccount(hat), kStart + earned + spent);
}

TEST_F(TwoDevices, WhatOneSpendsOfflineLeavesWhatTheOtherEarnsMeanwhile) {
  GoOffline(ann);
  std::string hat;
  const Balances spent = Change(ann, [&] { hat = BuyAndWearAHat(ann); });
  const Balances earned = Change(phone, [&] { ClaimTheFreeRewards(phone); });

  ann.online = true;
  AwaitBoth(kStart + earned + spent);
  EXPECT_EQ(OnTheAccount(hat), kStart + earned + spent);
}

// Experience too, and a level that one device reaches is rewarded there alone.
TEST_F(TwoDevices, BothOfflineKeepBothChangesInWhicheverOrderTheyComeBack) {
  GoOffline(ann);
  GoOffline(phone);
  const Balances played = Change(ann, [&] {
    OpenCourse(ann);
    PlayRound(ann, 0);
    CollectRewards(ann);
    CollectLevelUps(ann);
  });
  std::string hat;
  const Balances shopped = Change(phone, [&] {
    hat = BuyAndWearAHat(phone);
    ClaimTheFreeRewards(phone);
  });
  ASSERT_GT(played.xp, 0);

  phone.online = true;
  phone.WaitFor("the connection", IsOnline);
  ann.online = true;
  AwaitBoth(kStart + played + shopped);
  EXPECT_EQ(OnTheAccount(hat), kStart + played + shopped);
}

TEST_F(TwoDevices, OnlineEachHearsWhatTheOtherChangesBeforeItSpends) {
  const Balances earned = Change(ann, [&] { ClaimTheFreeRewards(ann); });
  AwaitBoth(kStart + earned);
  std::string hat;
  const Balances spent = Change(phone, [&] { hat = BuyAndWearAHat(phone); });
  EXPECT_EQ(spent.diamonds, 0);

  AwaitBoth(kStart + earned + spent);
  EXPECT_EQ(OnTheAccount(hat), kStart + earned + spent);
}

// Ann's tablet owes a level that its own experience reached when her phone's raises further levels, which the phone
// rewards: the tablet pays its own level and no other.
TEST_F(TwoDevices, EachLevelIsRewardedOnceWhicheverDeviceReachesIt) {
  const auto completed = [](int times) { return std::vector<std::string>(times, "Completed"); };
  const auto hears = [&](GameHarness& game, int xp) {
    return hosting::Eventually([&] {
      ann.Step();
      phone.Step();
      return BalancesOf(game).xp == xp;
    });
  };
  ShowMatchEvents(ann, completed(10));
  ann.WaitFor("the tablet's first level-up", [&] { return ann.CanTap("COLLECT"); });
  ASSERT_EQ(BalancesOf(ann).xp, 350);  // Up to level 3, of which the tablet shows level 2 first.
  ASSERT_TRUE(hears(phone, 350));

  ShowMatchEvents(phone, completed(23));
  CollectLevelUpsUpTo(phone, 5);
  ASSERT_TRUE(hears(ann, 1155));
  CollectLevelUpsUpTo(ann, 5);

  int coins = kStart.coins + 33 * 30;
  int diamonds = kStart.diamonds;
  for (int level = 2; level <= 5; ++level) {
    coins += Profile().levelRewards[level].coins;
    diamonds += Profile().levelRewards[level].diamonds;
  }
  AwaitBoth({coins, diamonds, 1155});
  EXPECT_EQ(OnTheAccount(), (Balances{coins, diamonds, 1155}));
}

// A loss of power can leave the profile torn and its last good copy some saves behind, so that the copy that a start
// falls back on has counted fewer changes than the account has heard of. What the player does after that still counts.
TEST_F(TwoDevices, AProfileThatFallsBackOnAnOlderCopyCountsWhatComesAfter) {
  const std::filesystem::path profile = ann.DataFolder() / "profile.json";
  const std::optional<std::string> older = ReadFile(profile);
  ASSERT_TRUE(older.has_value());
  const Balances earned = Change(ann, [&] { ClaimTheFreeRewards(ann); });
  AwaitBoth(kStart + earned);

  ann.Kill();
  ASSERT_FALSE(WriteFileAtomically(profile, "{\"vers"));
  ASSERT_FALSE(WriteFileAtomically(ann.DataFolder() / "profile.last-good.json", *older));
  ann.Restart();
  ann.WaitForScene("MainMenu");
  AwaitBoth(kStart + earned);
  GoOffline(ann);
  std::string hat;
  const Balances spent = Change(ann, [&] { hat = BuyAndWearAHat(ann); });
  ASSERT_LT(spent.coins, 0);

  ann.online = true;
  AwaitBoth(kStart + earned + spent);
  EXPECT_EQ(OnTheAccount(hat), kStart + earned + spent);
}

// A data folder copied to a second device, as a backup restored there or an install made from a copy: both hold one
// name for their changes and count them alike. What each does afterwards counts, and what the copy held unsent, once.
TEST_F(TwoDevices, CopiesOfOneDataFolderCountEachOthersChanges) {
  GoOffline(ann);
  const Balances unsent = Change(ann, [&] { ClaimTheFreeRewards(ann); });
  ann.Quit();
  phone.Quit();
  ReplaceFolder(phone.DataFolder(), ann.DataFolder());
  ann.Restart();
  phone.Restart();
  ann.WaitForScene("MainMenu");
  phone.WaitForScene("MainMenu");

  std::string hat;
  const Balances spentOnline = Change(phone, [&] { hat = BuyAndWearAHat(phone); });
  const Balances spentOffline = Change(ann, [&] { BuyAndWearAHat(ann); });
  ASSERT_LT(spentOnline.coins, 0);
  ASSERT_LT(spentOffline.coins, 0);

  ann.online = true;
  AwaitBoth(kStart + unsent + spentOnline + spentOffline);
  EXPECT_EQ(OnTheAccount(hat), kStart + unsent + spentOnline + spentOffline);
}

}  // namespace
}  // namespace pg
