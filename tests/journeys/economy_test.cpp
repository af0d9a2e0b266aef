/*
 * Follows one guest from a first match to wearing a bought hat, adding up coins, diamonds and XP
 * independently of the game. The helpers book what a step should pay or cost, work its screens and
 * have ExpectBalances compare the totals with the profile and the counter on screen. The totals
 * run on from step to step, so a payment made outside the helpers has to be booked as well or
 * later checks fail.
 */
#include "support/economy.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/core/save_store.h"
#include "game/economy_ui/economy_parts.h"
#include "game/economy_ui/screen_chest_opening.h"
#include "game/economy_ui/ui_level.h"
#include "game/play/ball_mounts.h"
#include "game/play/game_manager.h"
#include "support/classic_round.h"
#include "support/golfer.h"
#include "support/sign_in.h"

namespace pg {
namespace {

using namespace std::chrono_literals;

// Keeps its own books beside the game's.
class JourneyEconomy : public testing::Test {
 protected:
  void ExpectBalances(const char* step) {
    SCOPED_TRACE(step);
    // This compares the game with itself, only to let the counters catch up. The books are checked
    // after it, so a wrong payment shows as two numbers rather than as a timeout.
    game.WaitFor("the counters to arrive", [&] {
      const UiLevel* bar = FindFirst<UiLevel>();
      return bar && bar->previousCoins == Profile().coins && bar->previousDiamonds == Profile().diamonds;
    });
    EXPECT_EQ(Profile().coins, coins);
    EXPECT_EQ(Profile().diamonds, diamonds);
    EXPECT_EQ(Profile().currentXP, xp);
    game.WaitForText(WithThousands(coins), 1);
  }

  void CollectMatchRewards() {
    for (const std::string& name : GameManager::singleton->matchEvents) {
      const MatchEventPtr event = Service<Assets>().Find<const MatchEvent>(MatchEventAddress(name));
      coins += event->rewardCoins;
      xp += event->rewardXP;
    }
    game.Tap("COLLECT");
    // One match can pass more than one level, each with a screen of its own to collect.
    while (xp >= Profile().XpAtStartOf(level + 1)) {
      game.WaitForText("Level up!");
      game.Tap("COLLECT");
      game.Run(0.6f);
      // ++level comes first, so going from level 1 to 2 books levelRewards[2]; the line for the
      // diamonds relies on the level already being raised.
      coins += Profile().levelRewards[++level].coins;
      diamonds += Profile().levelRewards[level].diamonds;
    }
    game.WaitFor("the rewards", [] { return FindFirst<UiMatchEvents>()->rewarded; });
    ExpectBalances("match rewards");
    game.Tap("CONTINUE");
    game.WaitForScene("MainMenu");
  }

  void OpenChest() {
    game.Tap("OPEN");
    const ScreenChestOpening& screen = *FindFirst<ScreenChestOpening>();
    const Win win = screen.chestWin;
    if (win.type == winType::coins) coins += win.amount;
    if (win.type == winType::diamonds) diamonds += win.amount;
    // Ownership has to be asked before COLLECT, after which a new skin is owned as well and would
    // look like a double.
    if (win.type == winType::skin && Profile().OwnsSkin(win.skin)) {
      diamonds += screen.currentChest->skinDoubleDiamondsCompensation;
    }
    game.Tap("COLLECT");
    EXPECT_TRUE(win.type != winType::skin || Profile().OwnsSkin(win.skin));
    ExpectBalances("chest");
  }

  void ClaimFreeRewards() {
    game.Tap("FREE");
    // Two tiers are claimed outright and three after watching. Together they pay 350 coins, 11
    // diamonds and a chest, and these sums are first checked when OpenChest is done.
    for (int tier = 0; tier < 5; ++tier) {
      game.Tap(tier < 2 ? "Claim" : "Watch");
      if (tier >= 2) game.Tap("Get reward");
      game.Run(1.5f);
    }
    coins += 100 + 250;
    diamonds += 3 + 8;
    OpenChest();
    game.WaitForText("Reset in: ");
    game.Tap("Back");
  }

  // The first offer is a hat that no chest holds.
  std::string BuyHat() {
    game.Tap("Shop");
    game.Tap("Balls & hats");
    game.Tap("Buy");
    game.Tap("Buy with coins");
    // The purchase is the last skin in the list, so the price and the name come from what the game
    // really granted.
    const SkinPtr item = Service<Assets>().Find<const Skin>(InfoAddress(Profile().unlockedSkins.back()));
    coins -= item->priceCoins;
    ExpectBalances("purchase");
    // Its row leaves the shop, so without a word the item would seem to have gone with the coins.
    game.WaitForText(ItemName(item->ItemKey()) + " is yours: wear it in Skins", 3);
    return item->ItemKey();
  }

  GameHarness game;
  int coins = 0;
  int diamonds = 0;
  int xp = 0;
  int level = 1;
};

TEST_F(JourneyEconomy, AWinPaysForAHatThatIsWornInTheNextMatch) {
  SignInAsGuest(game);
  OpenCourse(game);
  // This round sets the ghost that the next one beats, so it earns no chest.
  PlayRound(game, 4);
  CollectMatchRewards();
  EXPECT_TRUE(Profile().myChests.empty());

  OpenCourse(game);
  PlayRound(game, 0);
  CollectMatchRewards();
  EXPECT_GE(Profile().currentLvl, 2) << "the second level comes within two matches";
  ASSERT_EQ(Profile().myChests.size(), 1u) << "beating the ghost wins a chest";

  game.Tap("Chest Slot 1");
  game.Tap("Start unlocking");
  game.Restart();
  // A countdown that has just begun stands a little under whole hours, as in 2h 59m, and finding
  // it here shows that the restart kept it.
  game.WaitForText("h 59m");
  ExpectBalances("restart");
  game.MoveClock(3h);
  game.Step();
  game.Tap("Open");
  OpenChest();
  EXPECT_TRUE(Profile().myChests.empty());

  ClaimFreeRewards();
  const std::string hat = BuyHat();
  game.Tap("Skins");
  game.Tap("Hats");
  game.Tap(hat);
  game.Tap("Home");
  EXPECT_TRUE(FindObject(hat + "(Clone)")) << "on the menu ball";

  OpenCourse(game);
  WaitForBall(game);
  const PlayerHat* worn = GameManager::singleton->currentPlayer->GetInChildren<PlayerHat>();
  ASSERT_TRUE(worn && worn->currentHat);
  EXPECT_EQ(worn->currentHat->Source().name, hat);
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace pg
