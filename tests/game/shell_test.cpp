/*
 * Tests the way from the loader to the home screen and what the shell does there: popups,
 * overlays, the message banner, the inbox and the back key. The loader test begins with no consent
 * given, while the others start from a fixture that has already signed a guest in. Time is
 * advanced by hand between steps, because many checks concern what happens during or just after a
 * transition.
 */
#include "scenes/shell/shell.h"

#include <gtest/gtest.h>

#include "device/devices.h"
#include "engine/core/platform.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/render/effects.h"
#include "engine/ui/text.h"
#include "game/profile/save_keys.h"
#include "game/shell/messages_manager.h"
#include "game/shell/screen_manager.h"
#include "support/economy.h"
#include "support/sign_in.h"

namespace pg {
namespace {

TEST(Loader, WaitsForTheConsentQuestionAndAsksItOnce) {
  GameHarness game;
  game.Tap("Privacy policy");
  game.Run(3);
  EXPECT_EQ(game.Scene(), "Loader");
  EXPECT_EQ(game.openedAddresses, std::vector{game.settings.privacyPolicyAddress});

  game.Press(Key::Back);
  game.Run(1);
  EXPECT_TRUE(game.Shows("Allow personalised adverts?")) << "the first question needs an answer";
  EXPECT_FALSE(game.CanTap("Close"));
  EXPECT_FALSE(Service<Platform>().quitRequested);

  // Scene 0 is the loader, so any other index means it has been left.
  const auto left = [] { return Service<Scenes>().ActiveIndex() != 0; };
  game.Tap("Decline");
  EXPECT_TRUE(game.RunUntil(left, 1));
  // The second start must leave within a second without a tap, which it can do only if the refusal
  // was kept.
  game.Restart();
  EXPECT_TRUE(game.RunUntil(left, 1));
  // An absent answer would not equal false, so this also proves that one was stored.
  EXPECT_EQ(ProfileSaveFile().Find<bool>(save_key::kConsent), false);
  EXPECT_EQ(Service<device::Devices>().consent.AdData(), device::ConsentState::revoked);
}

class Shell : public testing::Test {
 protected:
  void SetUp() override { SignInAsGuest(game); }

  // Both look the singleton up at each call, so they still work after a restart or a reload has
  // replaced the object.
  static ScreenManager& Screens() { return *ScreenManager::singleton; }
  static MessagesManager& Inbox() { return *MessagesManager::singleton; }

  GameHarness game;
};

TEST_F(Shell, EscapeAtHomeAsksBeforeQuittingAndTheCloseButtonDoesNot) {
  // A reference, so the later checks see the flag change without asking again. After the restart
  // the service is asked anew.
  const bool& quit = Service<Platform>().quitRequested;
  game.Press(Key::Back);
  game.WaitForText("Quit the game?");
  EXPECT_FALSE(quit);
  game.Press(Key::Back);
  game.Run(1);
  EXPECT_FALSE(game.Shows("Quit the game?")) << "Escape again stays";
  EXPECT_FALSE(quit);
  game.Press(Key::Back);
  game.Tap("Quit");
  EXPECT_TRUE(quit);

  game.Restart();
  game.WaitForScene("MainMenu");
  game.RequestClose();
  EXPECT_TRUE(Service<Platform>().quitRequested) << "nothing is at stake at home";
}

TEST_F(Shell, ThePlayerIsToldOnceThatSavingFails) {
  // A folder in its place stops even a user who may write anywhere.
  std::filesystem::remove(game.DataFolder() / "profile.json");
  std::filesystem::create_directory(game.DataFolder() / "profile.json");
  // Each coin is a change that cannot be saved, but only the first may raise the message. The five
  // seconds let it go away, so that in the second round it would be seen only if it came again.
  for (int coins = 1; coins <= 2; ++coins) {
    Profile().AddCoins(1, {});
    game.Run(1);
    EXPECT_EQ(game.Shows("cannot be saved"), coins == 1);
    game.Run(5);
  }
}

TEST_F(Shell, OneOverlayIsCurrentAndOneReopenedOnItsWayOutStays) {
  Object& first = NewObject("First");
  Object& second = NewObject("Second");
  Screens().OpenOverlay(first);
  Screens().OpenOverlay(second);
  // Long enough for the first overlay to finish leaving.
  game.Run(0.5f);
  EXPECT_FALSE(first.IsActive());

  Screens().ToggleOverlay(second);
  // A tenth of a second is partway through closing. The second toggle must cancel that, or the
  // overlay would be switched off later; it also has to return to its resting height.
  game.Run(0.1f);
  Screens().ToggleOverlay(second);
  game.Run(0.5f);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(second.LocalPosition().y, 0);
}

TEST_F(Shell, AFailedGhostDownloadIsReportedInTheCourseScene) {
  Service<Scenes>().Register("Course", [] { AddScreenManager(); });
  Profile().currentMap = "Course";
  Screens().OpenPopupErrorDownloadingGhost();
  game.Run(1.2f);
  EXPECT_FALSE(game.Shows("No opponent"));
  Service<Scenes>().Load("Course");
  game.WaitForText("No opponent", 1);
  game.Run(2);
  game.Tap("Main menu");
  game.WaitForScene("MainMenu");
}

TEST_F(Shell, ASlowDeviceLosesTheMenusOcclusionForGood) {
  ProfileSaveFile().Delete(save_key::kMenuOcclusion);
  Service<Scenes>().Reload();
  // Forty frames of a twentieth of a second are two seconds at twenty frames a second. The later
  // reload runs at the harness's normal pace, so occlusion stays off only because the choice was
  // kept.
  for (int frame = 0; frame < 40; ++frame) game.Game().Step(1.f / 20);
  EXPECT_FALSE(Screens().globalVolume->ambientOcclusion);
  Service<Scenes>().Reload();
  game.Run(2);
  EXPECT_FALSE(Screens().globalVolume->ambientOcclusion);
}

TEST_F(Shell, TheBannerShowsEachTextOnceEvenOneThatComesAsItLeaves) {
  for (const char* text : {"One", "Two", "One"}) Inbox().ShowMessage(text);
  std::vector<std::string> shown;
  const auto watchUntil = [&](const std::function<bool()>& done) {
    game.WaitFor("the banner", [&] {
      const std::string& text = Inbox().messageText->text;
      // A text counts once the banner is within one unit of its resting place, and only if it
      // differs from the last one noted, so many frames of one text give one entry.
      const bool inView = Inbox().messageUi->IsActive() && std::abs(Inbox().messageUi->LocalPosition().x) < 1;
      if (inView && (shown.empty() || shown.back() != text)) shown.push_back(text);
      return done();
    });
  };
  // An empty queue means the last text has been taken up while the banner is still out, which is
  // when "Late" is sent.
  watchUntil([] { return Inbox().messagesWaiting.empty(); });
  Inbox().ShowMessage("Late");
  watchUntil([] { return !Inbox().messageParent->IsActive(); });
  EXPECT_EQ(shown, (std::vector<std::string>{"One", "Two", "Late"}));
}

TEST_F(Shell, OnlySavedMessagesOutlastARestart) {
  const SkinPtr hat = Service<Assets>().Find<const Skin>("Info_Hat_Cap");
  // 5, 6 and 7 come back below as coins, diamonds and experience. Neither message may enter the
  // banner's queue.
  Inbox().AddMessage(MessagesType::gift, true, false, "Ann", "ann", 5, 6, 7, hat, Screens().levels[1], "gift 1");
  Inbox().AddMessage(MessagesType::seasonReward, false, true, "", "", 0, 0, 0, nullptr, nullptr, "");
  EXPECT_TRUE(Inbox().messagesWaiting.empty());
  game.Restart();
  game.WaitForScene("MainMenu");

  ASSERT_EQ(Inbox().messages.size(), 1u);
  EXPECT_TRUE(Inbox().messagesUnsaved.empty());
  const MessagePtr gift = Inbox().messages[0];
  EXPECT_EQ(gift->skin->ItemKey(), "Hat_Cap");
  EXPECT_EQ(gift->lvl, Screens().levels[1]);
  EXPECT_EQ(std::tuple(gift->coinsReward, gift->diamondsReward, gift->xpReward), std::tuple(5, 6, 7));
  // The reload reads the saved messages, so a removal that was not saved would bring the gift
  // back.
  Inbox().RemoveMessage(gift);
  Inbox().ReloadMessages();
  EXPECT_TRUE(Inbox().messages.empty());
}

TEST_F(Shell, TheBackKeyUndoesOneStepAtATimeAndQuitsOnlyFromTheHomeScreen) {
  Profile().AddChest(ChestNamed("Basic"));
  const std::vector<const char*> ways[] = {
      {"Inbox"}, {"Skins"}, {"Chest Slot 1"}, {"Classic"}, {"Shop", "Free rewards"}, {"FREE"}};
  for (const auto& way : ways) {
    for (const char* button : way) game.Tap(button);
    // Walks the path backwards: each press must uncover the button that led there. For "Shop" and
    // "Free rewards", the first press gives back "Free rewards" and the second "Shop".
    for (auto button = way.rbegin(); button != way.rend(); ++button) {
      game.Run(0.5f);
      game.Press(Key::Back, /*seconds=*/1);
      ASSERT_TRUE(game.CanTap(*button)) << *button;
    }
    ASSERT_TRUE(game.CanTap("QUICK PLAY") && !Service<Platform>().quitRequested) << way.front();
  }

  // A level reward is left by one press too, which must lead home and not to the question about
  // quitting.
  Profile().AddXP(Profile().XpAtStartOf(2));
  game.Locate("COLLECT");
  game.Press(Key::Back);
  game.Locate("QUICK PLAY");
  ASSERT_FALSE(Service<Platform>().quitRequested);

  game.Press(Key::Back);
  game.Tap("Quit");
  EXPECT_TRUE(Service<Platform>().quitRequested);
}

TEST_F(Shell, TheBackKeyNeitherClosesNorReachesPastAPopupThatMustStay) {
  Screens().OpenLoading();
  game.Press(Key::Back);
  EXPECT_FALSE(Service<Platform>().quitRequested);

  Screens().CloseLoading();
  game.Tap("FREE");
  Screens().OpenLoading();
  Screens().OpenPopupErrorConnectionFailed();
  // The error lies over the loading screen, which lies over the free rewards. Two presses must
  // leave both lower layers open.
  for (int press = 0; press < 2; ++press) {
    game.Run(0.5f);
    game.Press(Key::Back, /*seconds=*/0.5f);
    EXPECT_TRUE(game.Shows("Loading...") && Screens().freeStuff->IsActive());
  }
}

}  // namespace
}  // namespace pg
