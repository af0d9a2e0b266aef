/*
 * Checks that event packs and season rewards are paid once and that claims and mute settings
 * survive restarts. The game runs against a backend that BackendAdmin reads and changes directly,
 * so a test can set up a leaderboard and then see what a claim left on the account. A claimed pack
 * is marked as disabled there, and the offers on the device have to follow. The last test renders
 * the audio mix itself to measure it.
 */
#include <gtest/gtest.h>

#include "backend/client/paths.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/ui/popup.h"
#include "game/menus/event_manager.h"
#include "game/menus/offer_packs.h"
#include "game/online/backend_manager.h"
#include "support/backend_admin.h"
#include "support/economy.h"
#include "support/live_events.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;
using namespace std::chrono_literals;

void ExpectOnlyPopup(GameHarness& game, std::string_view title) {
  game.WaitForText(title);
  // The extra time lets a popup waiting behind this one open, which the count of 1 would then
  // catch.
  game.Run(3);
  EXPECT_TRUE(game.Shows(title));
  EXPECT_EQ(FindAll<ui::Popup>().size(), 1u) << title;
}

TEST(JourneyEvents, AFirstWinBringsTheSeasonTheStarterPackAndAtLastAReward) {
  GameHarness game;
  const backend::BackendAdmin admin(game.Shared()->service);
  const std::string uid = JoinSeason(game);
  admin.Remove(paths::SeasonBoard());
  // With one rival on the emptied board, a player who scores less is second: "2." after the match
  // and "2nd" in the inbox.
  admin.Set(paths::BoardEntry(paths::SeasonBoard(), "Rita"), 5000);
  GiveCoins(game, 50);
  RemoveHousePlayers(game);
  AddRival(game, {.seconds = 600});
  StartQuickPlay(game);
  WinQuickPlay(game);
  CollectRewards(game);

  ExpectOnlyPopup(game, "You are ranked!");
  EXPECT_TRUE(game.Shows("4th-10th"));
  game.Tap("Close");
  ExpectOnlyPopup(game, "Starter Pack");

  const int coins = Profile().coins, diamonds = Profile().diamonds;
  // Held from before the tap, so that the second claim reaches the same popup. Paid twice, it
  // would give 2000 coins and 60 diamonds.
  const Ref<PopupEventPack> offer = FindFirst<PopupEventPack>();
  const Vec2 claim = game.Locate("Claim");
  game.TapAt(claim);
  offer->Claim();  // A second finger that was already on the button.
  EXPECT_EQ(Profile().coins, coins + 1000);
  EXPECT_EQ(Profile().diamonds, diamonds + 30);
  EXPECT_TRUE(Profile().OwnsSkin("Hat_Propeller"));

  ExpectOnlyPopup(game, "Picnic Pack");
  game.Tap("Claim");
  // A further score after both claims must not bring either pack back.
  BackendManager::singleton->SetHighscoreQuickplay(kFirstCourse, 100, "Total");
  game.Run(3);
  EXPECT_FALSE(game.CanTap("Offer") || game.CanTap("Claim"));
  EXPECT_EQ(admin.Read(paths::DisabledPack(uid, kStarterPack)).Int(), 1);
  EXPECT_FALSE(admin.Read(paths::ActivePacks(uid)).Exists());
  EXPECT_TRUE(game.Shows("2."));

  game.MoveClock(7 * 24h);
  game.Restart();
  ExpectOnlyPopup(game, "New season!");
  // Turned off so that no event popup gets in the way of the inbox.
  game.showEventPopups = false;
  const int before = Profile().diamonds;
  game.Tap("Inbox");
  game.WaitForText("2nd");
  game.Tap("Collect");
  game.WaitFor("the reward", [&] { return Profile().diamonds == before + 100; });
  EXPECT_TRUE(EventManager::singleton->packs.empty());
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

TEST(JourneyEvents, TheGiftTileStartsTheStarterPackOnceAndMakesWayForTheOffer) {
  GameHarness game;
  const backend::BackendAdmin admin(game.Shared()->service);
  const std::string uid = JoinSeason(game);
  game.Tap("GIFT");
  ExpectOnlyPopup(game, "Starter Pack");
  EXPECT_TRUE(admin.Read(paths::ActivePack(uid, kStarterPack)).Exists());
  game.Tap("Close");
  game.Run(2);
  EXPECT_TRUE(game.CanTap("Offer"));
  EXPECT_FALSE(game.CanTap("GIFT"));

  // The pack was opened but not claimed, so it has to be on offer again after the restart.
  game.Restart();
  game.Tap("Offer");
  game.Tap("Claim");
  game.Run(2);
  EXPECT_FALSE(game.CanTap("GIFT") || game.CanTap("Offer")) << "a claimed pack is not given again";
  EXPECT_EQ(admin.Read(paths::DisabledPack(uid, kStarterPack)).Int(), 1);
}

// The account hears of a claim once it can; until then the device remembers it.
TEST(JourneyEvents, APackClaimedOfflineIsNotGivenAgain) {
  GameHarness game;
  const backend::BackendAdmin admin(game.Shared()->service);
  const std::string uid = JoinSeason(game);
  // Looks the manager up on each call, so it also works on the one that exists after the restart.
  const auto offered = [] {
    return std::ranges::any_of(EventManager::singleton->packs,
                               [](const EventPackPtr& pack) { return pack->packName == "PicnicPack"; });
  };
  game.WaitFor("the offer", offered);

  game.online = false;
  const int coins = Profile().coins;
  game.Tap("Offer");
  game.WaitForText("Picnic Pack");
  game.Tap("Claim");
  game.Run(2);
  // The payment does not wait for the account, so it is there while the game is still offline.
  ASSERT_EQ(Profile().coins, coins + 300);

  game.online = true;
  game.Restart();
  game.WaitFor("the account to hear of the claim",
               [&] { return admin.Read(paths::DisabledPack(uid, "PicnicPack")).Int() == 1; });
  game.Run(3);
  EXPECT_FALSE(offered());
  EXPECT_EQ(Profile().coins, coins + 300);
}

// The loudest sample of the mix while the player opens and leaves a screen.
float PeakWhileTapping(GameHarness& game) {
  Mixer mixer(Service<Audio>().Library(), Mixer::Output::kLoopback);
  float peak = 0;
  // Starts and ends on the settings screen: Back leaves it and Settings opens it again. Each tap
  // is followed by 20 frames, in which the mix is rendered one kFrame at a time beside the game's
  // own steps.
  for (const char* button : {"Back", "Settings"}) {
    game.Tap(button);
    for (int frame = 0; frame < 20; ++frame) {
      mixer.Update(Service<Audio>());
      for (const float sample : mixer.Render(GameHarness::kFrame)) peak = std::max(peak, std::abs(sample));
      game.Step();
    }
  }
  return peak;
}

TEST(JourneyEvents, MutingSilencesTheMixAndSurvivesARestart) {
  constexpr float kAudible = 1e-3f;
  GameHarness game;
  SignInAsGuest(game);
  game.Tap("Settings");
  game.Tap("Sound Off");
  EXPECT_GT(PeakWhileTapping(game), kAudible) << "the music plays on";
  game.Tap("Music Off");
  EXPECT_LT(PeakWhileTapping(game), kAudible);

  game.Restart();
  game.Tap("Settings");
  EXPECT_LT(PeakWhileTapping(game), kAudible);
  // Music stays off, so what is heard now are the sounds of the taps.
  game.Tap("Sound On");
  EXPECT_GT(PeakWhileTapping(game), kAudible);
}

}  // namespace
}  // namespace pg
