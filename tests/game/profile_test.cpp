/*
 * Checks that the player's profile survives restarts, odd saved values and failed network calls,
 * and that its changes reach the backend. The tests change the profile through its methods or edit
 * the save file directly, restart the game, and compare what was loaded with what was stored.
 * Reminders are checked through the device's pending notifications, and uploads through the queues
 * the profile keeps. A restart goes back to the main menu and runs a few frames, so that loading
 * is over before anything is compared.
 */
#include <gtest/gtest.h>

#include <climits>

#include "backend/client/paths.h"
#include "device/devices.h"
#include "engine/core/save_store.h"
#include "game/profile/account_backlog.h"
#include "game/profile/local_folders.h"
#include "game/profile/save_keys.h"
#include "support/backend_admin.h"
#include "support/economy.h"
#include "support/faulty_transport.h"
#include "support/sign_in.h"

namespace pg {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;

class ProfileTest : public testing::Test {
 protected:
  // Every test starts with the main menu showing, so the profile is already loaded.
  void SetUp() override { StartAtMainMenu(game); }

  void Restart() {
    game.Restart();
    game.WaitForScene("MainMenu");
    game.Step(3);
  }

  static std::vector<device::NotificationRequest> Pending() {
    return Service<device::Devices>().notifications.Pending();
  }

  GameHarness game;
};

// A level's start belongs to that level: 313 is still level 2, which began at 100, while 314 is
// level 3.
TEST_F(ProfileTest, LevelFollowsFromExperienceAndStopsAtTheTop) {
  struct Case {
    int xp, level, start;
  };
  for (const auto [xp, level, start] :
       {Case{0, 1, 0}, Case{313, 2, 100}, Case{314, 3, 314}, Case{2'000'000'000, 20, Profile().XpAtStartOf(20)}}) {
    Profile().currentXP = xp;
    Profile().CalculateLevelXP();
    EXPECT_EQ(Profile().currentLvl, level) << xp;
    EXPECT_EQ(Profile().lastLvlXP, start) << xp;
  }
  Profile().AddXP(2'000'000'000);
  EXPECT_EQ(Profile().currentLvl, 20);
  // However much is added at the top level, experience settles one point above that level's start.
  EXPECT_EQ(Profile().currentXP, Profile().lastLvlXP + 1);
}

// The levels that this device's experience reached are its to pay; those that the account's value adds beyond them
// were paid by the device that reached them.
TEST_F(ProfileTest, ALevelOwedHereIsPaidHereAndThoseReachedElsewhereAreNot) {
  game.ShowScene([] {});  // No level bar, which would pay them at once.
  // 350 is past the 314 at which level 3 starts, so levels 2 and 3 are earned here. The account's
  // 1155 then lifts the profile to level 5.
  Profile().AddXP(350);
  ASSERT_TRUE(Profile().TakeAccountBalance(account_field::kXp, 1155));
  const int coins = Profile().coins;
  for (const auto& [level, paid] : {std::pair{2, true}, {3, true}, {4, false}, {5, false}}) {
    EXPECT_EQ(Profile().PayLevelReward(level, {}), paid) << level;
  }
  EXPECT_EQ(Profile().coins - coins, Profile().levelRewards[2].coins + Profile().levelRewards[3].coins);
  // Unpaid levels still count as dealt with, or they could be paid later.
  EXPECT_EQ(Profile().rewardedLevel, 5);
}

TEST_F(ProfileTest, ChangesAreSavedAndMirroredToTheBackend) {
  const std::string uid = SignInAsGuest(game);
  Profile().AddCoins(500, {});
  Profile().RemoveCoins(120);
  Profile().AddDiamonds(30, {});
  Profile().RemoveDiamonds(5, "levelUnlock");
  Profile().AddXP(40);
  Profile().UnlockSkin("Hat_Cap");
  Profile().UnlockSkin("Hat_Cap");
  // The repeated Level_2 is stored once, and Level_12 and Level_99 are not stored at all.
  for (const char* level : {"Level_2", "Level_2", "Level_12", "Level_99"}) Profile().UnlockCampaignLevel(level);
  // Eleven results go into a list that keeps ten. The first drops out, so the one loss, saved
  // second, ends up at the front.
  for (int match = 0; match < 11; ++match) Profile().SaveStatistic(match != 1);
  game.Step(3);
  Restart();

  EXPECT_EQ(Profile().coins, 380);
  EXPECT_EQ(Profile().diamonds, 25);
  EXPECT_EQ(Profile().currentXP, 40);
  EXPECT_EQ(Profile().unlockedSkins, (Names{"Skin_Default", "Hat_Cap"}));
  EXPECT_EQ(Profile().unlockedCampaignLevels, (Names{"Level_1", "Level_2"}));
  EXPECT_EQ(Profile().lastMatches.size(), 10u);
  EXPECT_FALSE(Profile().lastMatches.front());

  const backend::BackendAdmin admin(game.Shared()->service);
  EXPECT_EQ(admin.Read(backend::paths::UserCoins(uid)).Int(), 380);
  EXPECT_EQ(admin.Read(backend::paths::UserDiamonds(uid)).Int(), 25);
  EXPECT_TRUE(admin.Read(backend::paths::UnlockedSkin(uid, "Hat_Cap")).Exists());
  // One event for the coins spent and one for the diamonds; what was received does not count.
  EXPECT_EQ(admin.Events("spend_currency").size(), 2u);
}

TEST_F(ProfileTest, StartMendsFoldersAndSkipsWhatTheCatalogueHasLost) {
  Service<SaveStore>().DeleteFolder("Extern/Map");
  Service<SaveStore>().DeleteFolder("Content/Packs");
  // Edits the stored file and not the loaded profile, so the values are first met when the game
  // starts again.
  ProfileSaveFile().Edit([](SaveDocument& saved) {
    saved.Save(save_key::kChests, Names{"Chest_Gone", "Chest_Rare", "Chest_Rare", "Chest_VIP"});
    for (const char* key : {save_key::kOpeningChest, save_key::kFreeChest, save_key::kSkin, save_key::kHat}) {
      saved.Save(key, std::string("Gone"));
    }
    saved.Save(save_key::kEnemyType, 77);
    saved.Save(save_key::kCoins, 9);
  });
  Restart();

  EXPECT_TRUE(Service<SaveStore>().FolderExists(folder::kOpponentMaps));
  EXPECT_TRUE(Service<SaveStore>().FolderExists(folder::kPackImages));
  EXPECT_EQ(Profile().coins, 9);
  EXPECT_EQ(Profile().currentSkin->name, "Skin_Default");
  EXPECT_FALSE(Profile().currentHat || Profile().freeChestSaved);
  EXPECT_EQ(Profile().currentEnemyType, enemyType::random);
  // The unknown chest is dropped and three remain, so a fourth fits and a fifth is refused.
  EXPECT_TRUE(Profile().AddChest(ChestNamed("Basic")));
  EXPECT_FALSE(Profile().AddChest(ChestNamed("Basic")));
  // Also shows that the unknown name saved as the chest being opened does not block a real one.
  EXPECT_TRUE(Profile().StartOpeningChest(ChestNamed("Rare")));
}

// The fuzzer stops at the file's form; this is what the menu makes of values that have it.
TEST_F(ProfileTest, TheMenuWorksWithAbsurdValues) {
  using namespace save_key;
  SignInAsGuest(game);
  for (const int number : {INT_MIN, -1, 1000, INT_MAX}) {
    SCOPED_TRACE(number);
    const std::string junk = fmt::format("../<b>{} {}", number, number);
    ProfileSaveFile().Edit([&](SaveDocument& saved) {
      for (const char* key : {kXp, kRewardedLevel, kCoins, kDiamonds, kNewSkins, kOpeningAdsWatched, kFreeStuffLevel,
                              kEnemyType, kRank, kWins}) {
        saved.Save(key, number);
      }
      for (const char* key : {kOpeningStart, kOpeningEnd, kFreeStuffResetTime}) {
        // Widened before multiplying, because INT_MAX times a million overflows an int but fits
        // easily in 64 bits.
        saved.Save(key, FromUnixMilliseconds(int64_t{number} * 1'000'000));
      }
      for (const char* key : {kSkin, kHat, kLastEnemy, kSeasonEnd, kFreeChest, kOwedPrize}) saved.Save(key, junk);
      for (const char* key : {kUnlockedSkins, kUnlockedCampaignLevels, kUploadQueue, kTurnQueue, kTurnQueueMaps}) {
        saved.Save(key, Names{junk, ""});
      }
      // Two numbers, to match the two names in the lists above.
      for (const char* key : {kTurnQueueNumbers, kTurnQueueStates}) saved.Save(key, std::vector{number, number});
      // Nine chests are more than the four the profile accepts through AddChest.
      saved.Save(kChests, Names(9, "Chest_Basic"));
      saved.Save(kOpeningChest, std::string("Chest_Basic"));
    });
    Restart();
    // Negative amounts must have been raised to zero at least; the smallest of the three speaks
    // for all.
    EXPECT_GE(std::min({Profile().coins, Profile().diamonds, Profile().currentXP}), 0);
    game.Run(11);  // Past the first retry of the uploads.
    // The order matters, as a control such as Back belongs to a screen opened by an earlier tap.
    for (const char* control : {"Skins", "Shop", "Home", "FREE", "Back", "Classic", "Back"}) game.Tap(control);
  }
}

TEST_F(ProfileTest, TimeLeftLeavesOutEmptyDaysAndHours) {
  // Zero hours vanish after a day, but minutes are shown even at zero. Seconds are cut off, so 59
  // of them read "0m", while a time that is reached or past gives an empty text.
  const std::pair<std::chrono::seconds, const char*> cases[] = {
      {24h + 5min, "1d 5m"}, {2h, "2h 0m"}, {59s, "0m"}, {0s, ""}, {-3h, ""}};
  for (const auto& [left, text] : cases) EXPECT_EQ(BigManager::GetTimeLeftString(Now() + left), text);
}

TEST_F(ProfileTest, AnAdvertMovesOnlyTheChestsReminder) {
  const DateTime start = Now();
  Profile().FreeStuffLevelUp();
  Profile().AddChest(ChestNamed("Rare"));
  Profile().AddChest(ChestNamed("Basic"));
  ASSERT_TRUE(Profile().StartOpeningChest(ChestNamed("Rare")));
  // Only one chest can be opening at a time.
  EXPECT_FALSE(Profile().StartOpeningChest(ChestNamed("Basic")));
  Profile().WatchedAdChestTimeReduction(ChestNamed("Rare"));
  // A minute passes before the second call and the restart, so a due time counted afresh from the
  // present would show up as a minute late.
  game.MoveClock(1min);
  Profile().FreeStuffLevelUp();
  Restart();

  // Exactly two: neither the second free-stuff call nor the restart may add another reminder. The
  // first is the free stuff's at one hour, the second the chest's at 150 minutes.
  ASSERT_EQ(Pending().size(), 2u);
  EXPECT_EQ(Pending()[0].due, start + 1h);
  EXPECT_EQ(Pending()[1].due, start + 150min);
  EXPECT_EQ(Pending()[1].content.largeIcon, "icon_chest_rare");
  EXPECT_EQ(Profile().currentlyOpeningChestEndTime, start + 150min);
  EXPECT_EQ(Profile().freeStuffResetTime, start + 1h);
}

TEST_F(ProfileTest, TheSeasonEndIsAnnouncedOnceAndAFailedReadIsTriedAgain) {
  SignInAsGuest(game);
  const auto announcements = [] {
    return std::ranges::count(Pending(), "Season ends soon!",
                              [](const auto& request) { return request.content.title; });
  };
  // Makes the read of the season's end fail, so the first request can announce nothing.
  game.Network().Fail(backend::FaultyTransport::On(backend::Operation::get, backend::paths::SeasonTimestamp()));
  Profile().ScheduleLocalNotificationSeasonEnds();
  game.Step(3);
  EXPECT_EQ(announcements(), 0);

  // With 0 frames the second request comes while the first read is still under way, and the third
  // comes after it has finished. Together they may leave only one announcement.
  for (const int frames : {0, 3, 3}) {
    Profile().ScheduleLocalNotificationSeasonEnds();
    game.Step(frames);
  }
  ASSERT_EQ(announcements(), 1);
  // The reminder is due six hours before the season ends.
  EXPECT_EQ(Pending().back().due, Profile().seasonEndTime - 6h);
}

TEST_F(ProfileTest, FailedUploadsKeepTheirOwnMatchAndTheirFilesAcrossARestart) {
  game.online = false;
  const auto copyTurn = [](const char* name) {
    // Puts a file into the upload folder under the given name, standing for a turn's recording.
    Service<SaveStore>().File(std::string(folder::kTurnUploads) + "/" + name).Save("turn", 1);
  };
  Profile().UploadFailedAsync({"ann", 0, "PirateCove", 1});
  Profile().UploadFailedAsync({"ben", 1, "FrostPeaks", 2});
  Profile().UploadFailedAsync({"ann", 2, "PirateCove", 3});
  Profile().RemoveQueuedTurn({"ann", 0, "PirateCove", 1});
  copyTurn("ann-ghost2");
  Profile().UploadGhost("FriendlyForest", gameMode::Total, 21, true);
  // Changed while the upload is still failing: the queue entry must name the match's own map,
  // FriendlyForest, and not the current one.
  Profile().currentMap = "EmberWorks";
  game.Run(1.2f);
  Restart();
  // Long enough for the retries to run after the restart; the game is still offline, so they fail
  // again and everything must stay queued.
  game.Run(11);

  EXPECT_EQ(game.TimesLogged("ReuploadTriggered"), 2);
  EXPECT_EQ(Profile().missingUpload, Names{"FriendlyForest Total 21"});
  // Not in the order of queueing: ann's remaining turn was added after ben's but is listed first.
  EXPECT_EQ(Profile().QueuedTurns(),
            (std::vector<TurnUpload>{{"ann", 2, "PirateCove", 3}, {"ben", 1, "FrostPeaks", 2}}));
  EXPECT_EQ(Service<SaveStore>().FileNames(folder::kTurnUploads), Names{"ann-ghost2"});

  // With no turn left in the queue, the next start has no reason to keep the file and deletes it.
  for (const TurnUpload& turn : Profile().QueuedTurns()) Profile().RemoveQueuedTurn(turn);
  Restart();
  EXPECT_EQ(Service<SaveStore>().FileNames(folder::kTurnUploads), Names{});
}

}  // namespace
}  // namespace pg
