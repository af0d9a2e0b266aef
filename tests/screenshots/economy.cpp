/*
 * Pictures the screens around rewards, chests, the shop and the wardrobe, and the notices that the
 * shell shows over them. Most tests share a fixture that signs in a guest and fills the profile,
 * then go through the interface by its labels. State that would take long to earn is written
 * straight into the profile, usually before the screen that shows it is opened. The shell test
 * does without the fixture because it starts before the sign-in.
 */
#include "support/economy.h"

#include <gtest/gtest.h>

#include "game/online/backend_manager.h"
#include "game/shell/messages_manager.h"
#include "game/shell/screen_manager.h"
#include "support/sign_in.h"

namespace pg {
namespace {

// Googletest builds a new fixture for each test, so what one test spends or opens is not missing
// in the next.
class EconomyPictures : public testing::Test {
 protected:
  // A player of level 4 with some savings and three chests.
  void SetUp() override {
    SignInAsGuest(game);
    // Writing the XP directly leaves the level as it was, so the level has to be calculated from
    // it afterwards.
    Profile().currentXP = 933;
    Profile().CalculateLevelXP();
    Profile().coins = 1240;
    Profile().diamonds = 157;
    for (const char* chest : {"Basic", "Rare", "VIP"}) Profile().AddChest(ChestNamed(chest));
    game.Run(6);
  }

  void Take(const std::string& name, float after = 0.8f) {
    game.Run(after);
    game.Picture("economy_" + name);
  }

  GameHarness game;
};

TEST(ShellPictures, LoaderAndNotices) {
  GameHarness game;
  game.Locate("Accept");
  game.Picture("shell_consent");
  game.Tap("Accept");
  game.Run(0.3f);
  game.Picture("shell_loader");

  // The first game is left on its loader. This second one is signed in, and the managers and the
  // profile used from here on are meant to be its own.
  GameHarness player;
  SignInAsGuest(player);
  MessagesManager::singleton->ShowMessage("Not enough Diamonds");
  ScreenManager::singleton->OpenPopupErrorConnectionFailed();
  player.Run(1.5f);
  player.Picture("shell_error_and_banner");
  // Closed before the next popup opens, so that the pictures do not show one on top of the other.
  ScreenManager::singleton->CloseAllPopups();
  ScreenManager::singleton->OpenPopupErrorBackendUnusable();
  player.Run(1.5f);
  player.Picture("shell_account_unavailable");
  ScreenManager::singleton->CloseAllPopups();
  // The same popup as before, but with the name of a damaged file. It has to be set before the
  // popup opens.
  BackendManager::singleton->damagedFile = (player.DataFolder() / "backend.sqlite").string();
  ScreenManager::singleton->OpenPopupErrorBackendUnusable();
  player.Run(1.5f);
  player.Picture("shell_account_damaged");
  ScreenManager::singleton->CloseAllPopups();
  // Goes offline before anything is earned, so that the coins, diamonds and XP stay unsent, which
  // is what the popup opened below is about.
  player.online = false;
  Profile().AddCoins(325, Vec3(0));
  Profile().AddDiamonds(8, Vec3(0));
  Profile().AddXP(100);
  ScreenManager::singleton->OpenPopup(ScreenManager::singleton->unsentProgress);
  player.Run(1.5f);
  player.Picture("shell_sign_out_unsent");
}

TEST_F(EconomyPictures, MatchRewards) {
  // Higher than the fixture's 933, so that the rewards below carry the player into a new level.
  // Without that, the wait for "Level up!" would not be met.
  Profile().currentXP = 1040;
  ShowMatchEvents(game, {"Hole in One", "Hole Highscore", "Hole in One", "Map Highscore", "Completed", "Match Win"});
  Take("match_events", 3);
  game.WaitForText("Level up!");
  Take("level_up");
  game.Tap("COLLECT");
  // Waits for the burst itself and not for a fixed time, so that the 0.55 seconds that follow
  // count from its appearance and catch the coins in the air.
  game.WaitFor("coins to fly", [] { return FindObject("Reward Burst(Clone)") != nullptr; });
  Take("flying_coins", 0.55f);
}

TEST_F(EconomyPictures, Chests) {
  game.Tap("Chest Slot 2");
  Take("chest_new");
  game.Tap("Start unlocking");
  Take("chest_waiting");
  game.Tap("-30 min");
  Take("advert", 2);
  game.Tap("Get reward");
  game.Tap("Back");
  Take("menu");
  game.Tap("Chest Slot 3");
  Take("chest_queued");
  game.Tap("Open now");
  Take("chest_reel", 2.2f);
  // The reel takes its time; the prize is pictured 0.2 seconds after its button can be found.
  game.Locate("COLLECT");
  Take("chest_prize", 0.2f);
}

TEST_F(EconomyPictures, FreeRewards) {
  game.Tap("FREE");
  Take("free_rewards");
  game.Tap("Claim");
  Take("free_rewards_claimed", 1.2f);
}

TEST_F(EconomyPictures, Shop) {
  Profile().newSkins = 2;
  game.Tap("Shop");
  Take("shop");
  game.Tap("Diamond Counter");
  Take("shop_earning");
  game.Tap("Balls & hats");
  game.Tap("At higher levels");
  Take("shop_skins");
  game.Tap("Buy");
  Take("shop_buy");
  game.Tap("Buy with coins");
  Take("shop_bought", 1.0f);
  game.Tap("Chests");
  game.Tap("Buy Rare");
  Take("chest_granted", 1.6f);
}

TEST_F(EconomyPictures, Wardrobe) {
  for (const char* key : {"Hat_TopHat", "Hat_Cap", "Hat_Wizard", "Skin_Melon", "Skin_Gold"}) Profile().UnlockSkin(key);
  game.Tap("Skins");
  game.Tap("Skin_Melon");
  game.Tap("Hats");
  game.Tap("Hat_Wizard");
  Take("wardrobe");
  // Set only after the ordinary wardrobe was pictured, as the list of all items is meant for
  // administrators.
  Profile().admin = true;
  game.Tap("All items");
  Take("wardrobe_all");
  ScreenManager::singleton->OpenSkinPreview(Service<Assets>().Find<const Skin>("Info_Skin_Ghost"));
  Take("skin_preview");
}

}  // namespace
}  // namespace pg
