/*
 * Drives the inbox from both ends: messages are written to the account through the admin, and the
 * popup is then worked by taps as a player would. Most tests follow the same path of Deliver, Open
 * and CollectAndClose, and then compare the profile with what the message named. The others break
 * that path with a lost connection, a lost answer, a destroyed popup or a killed game, and check
 * that a reward is paid once or not at all.
 */
#include <gtest/gtest.h>

#include "backend/client/inbox_claim.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "game/online/backend_manager.h"
#include "game/online/requests.h"
#include "game/profile/big_manager.h"
#include "game/shell/messages_manager.h"
#include "support/backend_admin.h"
#include "support/faulty_transport.h"
#include "support/sign_in.h"

namespace pg {
namespace {

// The order of the fields matters: the admin needs the running game's service, and the sign-in
// must come before the profile is bound. Tests that restart the game read BigManager::singleton
// afresh instead of using this reference.
class InboxTest : public testing::Test {
 protected:
  void Deliver(const std::string& key, const std::string& value) { admin.Set(paths::Messages(id) + "/" + key, value); }
  void Open() {
    // Gives a delivered message time to reach the game before the popup is opened.
    game.Run(1.2f);
    game.Tap("Inbox");
  }
  void CollectAndClose(const char* button = "Collect") {
    game.Tap(button);
    game.WaitForText("No messages");
    game.Tap("Close");
  }

  GameHarness game;
  backend::BackendAdmin admin{game.Shared()->service};
  std::string id = SignInAsGuest(game);
  BigManager& profile = *BigManager::singleton;
};

TEST_F(InboxTest, EachKindShowsAndPaysWhatItNames) {
  const LevelPtr cove = Service<Assets>().Find<const Level>("Level_PirateCove");
  // The numbers are what the profile gains, so a row that leaves them out, such as the skins,
  // expects no change in coins, diamonds or experience.
  const struct {
    std::string key, value, shown;
    int coins = 0, diamonds = 0, xp = 0;
    const char* button = "Collect";
  } cases[] = {
      {"gift a", "coins 500", "You recieved a gift", 500},
      {"gift b", "diamonds 7", "You recieved a gift", 0, 7},
      {"gift c", "xp 3", "You recieved a gift", 0, 0, 3},
      {"gift d", "skin Skin_Wheel", "Ball"},
      {"gift e", "skin Skin_Wheel", "Ball"},
      {"SeasonReward", "coins 1200", "1,200", 1200},
      {"SeasonReward", "diamonds 0", "Season over", 0, 0, 0, "OK"},
      {"match rival", "-2 PirateCove", "Match won!", cove->winAmount + 200, 0, 50},
      {"match rival", "-3 PirateCove", "Match was ignored", cove->feeAmount + 100, 0, 10},
      {"match rival", "-1", "Match abandoned", 0, 0, 0, "OK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " = " + c.value);
    // Taken before the delivery and relative to the current profile, because the rows share one
    // game and their rewards add up.
    const auto expected = std::tuple(profile.coins + c.coins, profile.diamonds + c.diamonds, profile.currentXP + c.xp);
    Deliver(c.key, c.value);
    Open();
    game.WaitForText(c.shown);
    CollectAndClose(c.button);
    EXPECT_EQ(std::tuple(profile.coins, profile.diamonds, profile.currentXP), expected);
  }
  // Two gifts named this skin, yet it is unlocked once.
  EXPECT_EQ(std::ranges::count(profile.unlockedSkins, "Skin_Wheel"), 1);
  EXPECT_FALSE(admin.Read(paths::Messages(id)).Exists());
}

TEST_F(InboxTest, ABurstIsListedOnceAndWithoutWhatCannotBeRead) {
  for (const auto& [key, value] : {std::pair{"gift a", "coins 1"},
                                   {"gift b", "coins many"},
                                   {"match rival", "-2 Atlantis"},
                                   {"advert", "coins 1"},
                                   {"gift c", "coins 2"}}) {
    Deliver(key, value);
    game.Step(3);
  }
  game.Run(2);
  // Left are gifts a and c. The others have an amount that is no number, a course that does not
  // exist and an unknown kind.
  EXPECT_EQ(MessagesManager::singleton->messagesUnsaved.size(), 2u);

  // What the listener reports at a sign-in is no news.
  game.Restart();
  // Counted after the restart but before the main menu, so that the one download of the sign-in is
  // all that may be added.
  const int downloads = game.TimesLogged("Downloading Messages");
  StartAtMainMenu(game);
  game.Run(2);
  EXPECT_EQ(game.TimesLogged("Downloading Messages"), downloads + 1);
}

TEST_F(InboxTest, PaysOnceOfflineOnADoubleTapAndWhenThePopupCloses) {
  Deliver("gift a", "coins 500");
  Open();
  game.online = false;
  game.Tap("Collect");
  game.WaitForText("Connection failed");
  // A claim that failed pays nothing and leaves the message to be collected later.
  EXPECT_EQ(profile.coins, 0);

  game.online = true;
  game.Run(4);
  // The place is looked up once, so the second tap lands there even if the button has gone by
  // then.
  const Vec2 collect = game.Locate("Collect");
  for (int tap = 0; tap < 2; ++tap) {
    game.TouchDown(collect);
    game.TouchUp(collect);
  }
  game.Run(1);
  EXPECT_EQ(profile.coins, 500);
  game.Tap("Close");

  Deliver("gift b", "coins 30");
  Open();
  game.TouchDown(game.Locate("Collect"));
  game.TouchUp(game.Locate("Collect"));
  // The popup goes before any frame has run since the tap, so the payment cannot depend on it: 500
  // + 30 = 530.
  FindObject("MessagesPopup(Clone)")->Destroy();
  game.Run(1);
  EXPECT_EQ(profile.coins, 530);
}

TEST_F(InboxTest, WhatAnotherDeviceHasCollectedPaysNothing) {
  Deliver("gift a", "coins 500");
  Open();
  // The message must be on screen before the account loses it, or there would be nothing to tap.
  game.Locate("Collect");
  admin.Remove(paths::GiftMessage(id, "a"));
  CollectAndClose();
  EXPECT_EQ(profile.coins, 0);
}

// The account carries out a claim whose answer dies with the game.
TEST_F(InboxTest, AGiftWhoseRemovalOutlivesTheGameIsPaidOnceAtTheNextStart) {
  Deliver("gift a", "coins 500");
  Open();
  const std::string entry = paths::GiftMessage(id, "a");
  game.Network().LoseAnswer(
      backend::FaultyTransport::On(backend::Operation::call, std::string(backend::kClaimInboxEntry)));
  game.Tap("Collect");
  // Killing the game sooner could leave the entry in place, and that would be a different case.
  game.WaitFor("the account to remove it", [&] { return !admin.Read(entry).Exists(); });
  game.Run(1);
  game.Kill();

  // The first start pays the 500, and the second shows that the debt was not kept.
  for (int start = 0; start < 2; ++start) {
    game.Restart();
    game.Run(3);
    EXPECT_EQ(BigManager::singleton->coins, 500) << "start " << start + 1;
  }
}

// A profile of the version before owes for a removal that it asked for, without a claim: the next download pays it if
// the entry is gone, and forgets it if the entry is there to collect again.
TEST_F(InboxTest, WhatTheVersionBeforeOwesIsPaidIfItsEntryIsGone) {
  Deliver("gift b", "coins 30");
  game.Run(1);
  const auto owed = [&](const char* gift, int coins) {
    return SaveRecord{{"entry", paths::GiftMessage(id, gift)},
                      {"type", "0"},
                      {"coins", std::to_string(coins)},
                      {"diamonds", "0"},
                      {"xp", "0"},
                      {"skin", ""}};
  };
  // Gift a has no entry in the inbox, so its 500 are due. Gift b is still there: its debt is
  // dropped and its 30 come from collecting it, which makes 530. Paying both ways would give 560.
  ProfileSaveFile().Save("owedInboxRewards", std::vector{owed("a", 500), owed("b", 30)});
  game.Restart();
  game.Run(3);
  EXPECT_EQ(BigManager::singleton->coins, 500);
  EXPECT_FALSE(ProfileSaveFile().Has("owedInboxRewards"));
  Open();
  CollectAndClose();
  EXPECT_EQ(BigManager::singleton->coins, 530);
}

TEST_F(InboxTest, AMatchResultRemovesOnlyAnEndedMatch) {
  // The message is the same in both rounds; what differs is the match stored against that rival.
  for (const auto& [entry, stays] : {std::pair{"-3 PirateCove", false}, {"1 FriendlyForest", true}}) {
    admin.Set(paths::Match(id, "rival"), entry);
    Deliver("match rival", "-3 PirateCove");
    Open();
    CollectAndClose();
    EXPECT_EQ(admin.Read(paths::Match(id, "rival")).Exists(), stays) << entry;
  }
}

TEST_F(InboxTest, ThePlacementIsAnOrdinalOrADash) {
  Deliver("SeasonReward", "diamonds 20");
  Open();
  game.Run(0.5f);
  EXPECT_TRUE(std::ranges::count(game.Texts(), "-"));
  // Closed without collecting, so the same message is there to open again once a placement is set.
  game.Tap("Close");
  admin.Set(paths::LastSeasonPlacement(id), 22);
  Open();
  game.WaitForText("22nd");
}

}  // namespace
}  // namespace pg
