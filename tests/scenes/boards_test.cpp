/*
 * Plays the game against a backend and checks what its score boards, ghost uploads, opponent
 * searches and ranking screens make of good, missing and broken data. The fixture registers one
 * player, Ann, and gives the tests two ways in: game taps buttons and runs frames, while admin
 * reads and writes the same backend service directly. Tests plant scores, ghosts or faults, act,
 * and let the game run before they compare, since replies arrive while it runs.
 */
#include <gtest/gtest.h>

#include "backend/client/paths.h"
#include "engine/core/save_store.h"
#include "engine/ui/query.h"
#include "engine/ui/text.h"
#include "game/menus/highscore_ranking.h"
#include "game/online/backend_manager.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"
#include "support/backend_admin.h"
#include "support/faulty_transport.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;
using backend::FaultyTransport, backend::Operation;
using namespace std::chrono_literals;

class Boards : public testing::Test {
 protected:
  Boards() {
    uid = RegisterByEmail(game, "Ann");
    RemoveHousePlayers(game);
  }

  static BigManager& Profile() { return *BigManager::singleton; }
  int TimesShown(const std::string& text) { return static_cast<int>(std::ranges::count(game.Texts(), text)); }
  // Takes any Value, so that a test can put text where a score belongs, as "first!" below.
  void SetScore(const std::string& name, const backend::Value& score) const {
    admin.Set(paths::BoardEntry(paths::ClassicBoard(kFirstCourse), name), score);
  }

  // As play leaves a new record for the relay.
  void SendRecord(const std::string& map, int strokes) {
    // The strokes are saved before the copy is made, because the copy is what goes up: saved
    // afterwards, they would be missing from it.
    const GhostFile own(ghost_path::Own(map));
    own.Save(ghost_key::kTotalHits, strokes);
    own.CopyForUpload(map);
    Profile().UploadGhost(map, gameMode::Total, strokes, false);
    game.Step(5);
  }

  // Stands before admin, whose initialiser reads the service out of game.
  GameHarness game;
  backend::BackendAdmin admin{game.Shared()->service};
  std::string uid;
};

TEST_F(Boards, ACourseBestGoesUpTwiceOrIsRetriedWithItsOwnMapsNewestCopy) {
  SendRecord("EmberWorks", 30);
  EXPECT_TRUE(admin.File(paths::HighscoreGhostFile("EmberWorks", "Total", uid)));
  EXPECT_EQ(admin.Read(paths::LastMatchPoolEntry("Total", "EmberWorks", uid)).Int(), 30);

  // Four failures for the four records sent next, so all of them wait in the queue, two for the
  // first course.
  game.Network().Fail(FaultyTransport::On(Operation::putFile), 4);
  SendRecord("FrostPeaks", 40);
  SendRecord(kFirstCourse, 25);
  SendRecord(kFirstCourse, 22);
  SendRecord("PirateCove", 35);
  EXPECT_TRUE(game.Shows("Upload failed"));
  // Leaves a queue entry whose file is gone: it must neither block the later entries nor put
  // anything on the backend.
  GhostFile(ghost_path::UploadCopy("FrostPeaks", 1)).Delete();

  Profile().Reupload();
  Profile().Reupload();  // A second drain would drop an entry that nobody has sent.
  game.WaitFor("the queue to drain", [] { return Profile().missingUpload.empty(); });
  EXPECT_FALSE(admin.File(paths::HighscoreGhostFile("FrostPeaks", "Total", uid)));
  // Of the two records for this course, 25 was the second to fail and 22 the third, so copy 3
  // holds the newer one.
  EXPECT_EQ(admin.File(paths::HighscoreGhostFile(kFirstCourse, "Total", uid)),
            ReadFile(game.DataFolder() / ghost_path::UploadCopy(kFirstCourse, 3)));
  EXPECT_EQ(admin.Read(paths::ClassicBoard(kFirstCourse)).Child("Ann").Int(), 22);
  EXPECT_EQ(admin.Read(paths::ClassicBoard("PirateCove")).Child("Ann").Int(), 35);
}

TEST_F(Boards, AFailedRetryStaysQueuedAndRetriesDoNotOverlap) {
  game.online = false;
  SendRecord(kFirstCourse, 25);
  game.online = true;
  // Offline the record was queued; this single failure meets the retry that the game makes by
  // itself within the 11 seconds, and the entry must outlive it.
  game.Network().Fail(FaultyTransport::On(Operation::putFile));
  game.Run(11);
  EXPECT_EQ(ProfileSaveFile().Load<std::vector<std::string>>(save_key::kUploadQueue),
            std::vector<std::string>{"FriendlyForest Total 25"});

  Profile().Reupload();
  Profile().Reupload();
  game.Run(1);
  EXPECT_TRUE(Profile().missingUpload.empty());
  // One request is the retry that failed, which leaves one for the two Reupload calls together.
  EXPECT_EQ(std::ranges::count_if(game.Network().Sent(), FaultyTransport::On(Operation::putFile)), 2);
}

TEST_F(Boards, AFailedSearchTakesNoFeeAndReturnsToTheCourses) {
  const auto spoil = [&](const std::string& bytes) {
    for (int hole = 0; hole < 6; ++hole)
      admin.PutFile(paths::HoleGhostFile("QuickPlay", kFirstCourse, "rita", hole), bytes);
  };
  // Run in this order, with the loss of connection last because nothing in the loop brings the
  // game online again.
  const std::function<void()> faults[] = {
      [&] { game.Network().Fail(FaultyTransport::On(Operation::get, "ghosts/")); },
      [&] { game.Network().Fail(FaultyTransport::On(Operation::get, "ghostsQuickplayStarter")); },
      [&] { game.Network().Fail(FaultyTransport::On(Operation::getFile)); },
      [&] { spoil("no ghost at all"); },
      [&] { spoil(GhostBytes(game, {.holes = 2})); },
      [&] { spoil(GhostBytes(game, {.strokes = 0})); },
      [&] { game.online = false; },
  };
  GiveCoins(game, 50);
  game.Tap("QUICK PLAY");
  for (const auto& fault : faults) {
    SCOPED_TRACE(&fault - faults);
    AddRival(game, {});
    ProfileSaveFile().Delete(save_key::kLastEnemy);
    fault();
    game.Tap("PLAY");
    game.Tap("Close");
    game.Locate("PLAY");
    EXPECT_EQ(Profile().coins, 50);
  }
}

TEST_F(Boards, ARoundAgainstAnUnplayableGhostSaysSoOnTheCourse) {
  AddRival(game, {.holes = 5});
  ChooseRound(game, "Random player");
  game.WaitForText("No opponent");
  EXPECT_EQ(game.Scene(), kFirstCourse);
  EXPECT_FALSE(Profile().ghostDownloaded);
}

// Gone is given a score and nothing else: with 18 against Ann's 20 it is the next best, and
// looking it up fails. Ann has no friends here, so the friend search falls back on her own record,
// with no enemy named.
TEST_F(Boards, AnUnknownNameIsAnErrorAndNobodyElseMeansThePersonalBest) {
  SetScore("Ann", 20);
  SetScore("Gone", 18);
  ChooseRound(game, "Next best player");
  game.WaitForText("No connection");
  game.Tap("OK");
  game.Tap("Next best friend");
  game.WaitForScene(kFirstCourse);
  EXPECT_EQ(Profile().currentLevelrecordType, typeOfRecord::MapRecord);
  EXPECT_EQ(Profile().currentEnemy, "");
}

TEST_F(Boards, AFriendHuntPassesOverStrangersAndDressesTheGhost) {
  SetScore("Ann", 30);
  // Stan's 4 is nearer to Ann's 30 than Rita's 3, so a search that ignored friendship would choose
  // him.
  AddRival(game, {.name = "Stan", .strokes = 4});
  AddRival(game, {.name = "Rita", .strokes = 3});
  admin.Set(paths::WornSkin("rita", "Ball"), "Skin_Wheel");
  Befriend(game, uid, "rita");
  game.Run(1);
  ChooseRound(game, "Next best friend");
  game.WaitFor("the ghost", [] { return Profile().ghostDownloaded; });
  EXPECT_EQ(Profile().currentEnemyUsername, "Rita");
  EXPECT_EQ(Profile().currentEnemySkin, "Skin_Wheel");
}

TEST_F(Boards, TilesFollowCoinsAndLevelAndRememberThePage) {
  game.Tap("QUICK PLAY");
  game.Run(1);
  EXPECT_FALSE(game.CanTap("PLAY"));
  game.Tap("Back");
  GiveCoins(game, 5000);
  game.Tap("QUICK PLAY");
  game.Locate("PLAY");

  // Swipes to the second course. The page must survive Back, so the locked course offers no PLAY
  // or Map Info and its highscores open under Pirate Cove.
  game.Drag(game.ScreenSize() * Vec2(0.8f, 0.6f), game.ScreenSize() * Vec2(0.2f, 0.6f));
  game.Run(1);
  game.Tap("Back");
  game.Tap("Classic");
  game.Run(1);
  for (const ui::Target& target : ui::HittableTargets()) {
    EXPECT_TRUE(target.name != "PLAY" && target.name != "Map Info") << "the second course is locked";
  }
  game.Tap("Highscores");
  game.WaitForText("Global");
  EXPECT_EQ(ScreenManager::singleton->highscoreScreen->Get<ScreenHighscore>()->headerText->text, "Pirate Cove");
}

TEST_F(Boards, TheHighscoreScreenCentresThePlayerAndFiltersFriends) {
  // Scores rise with i, so Ann at i = 41 has 51 and place 42; Golfer38 and Golfer44 are three
  // places away on either side. Cheat's text score is left out, hence 100 in total and not 101.
  for (int i = 0; i < 100; ++i) SetScore(i == 41 ? "Ann" : fmt::format("Golfer{}", i), 10 + i);
  SetScore("Cheat", "first!");
  // Among friends the scores are 17, 51 and 100, which puts Ann second.
  BackendManager::singleton->friendsList = {"Golfer7", "Golfer90"};
  game.Tap("Classic");
  game.WaitForText("100 Total");
  game.Tap("Highscores");
  game.Run(0.5f);
  EXPECT_EQ(TimesShown("42."), 2);
  EXPECT_TRUE(game.Shows("Golfer38") && game.Shows("Golfer44"));

  game.Tap("Friends");
  game.WaitForText("Golfer90");
  EXPECT_EQ(TimesShown("2."), 2);
  game.Tap("Back");
  game.Tap("Highscores");
  game.WaitForText("Golfer38");
}

TEST_F(Boards, TheRankingShowsTheRewardsThatFitAndReopensOnTheSeason) {
  admin.Remove(paths::SeasonRewardTable());
  for (const char* places : {"1-3", "4", "5", "6", "7-20", "21-22", "23-99"}) {
    admin.Set(paths::SeasonRewardTable() + "/" + places, 500);
  }
  auto& ranking = *ScreenManager::singleton->highscoreRankingScreen->Get<ScreenHighscoreRanking>();
  const auto open = [&] {
    ranking.names = ranking.namesSeason = {"Newcomer"};
    ranking.values = ranking.valuesSeason = {"1200"};
    ranking.namesAllTime = {"Veteran"};
    ranking.valuesAllTime = {"9"};
    ranking.SetActive(true);
    game.Run(0.5f);
    for (const char* text : {"1st-3rd", "21st-22nd", "1,200", "min"}) EXPECT_TRUE(game.Shows(text)) << text;
    EXPECT_FALSE(game.Shows("23rd"));
  };
  open();
  game.Tap("All time");
  game.WaitForText("Veteran");
  EXPECT_FALSE(game.Shows("1st-3rd"));
  game.Tap("Back");
  open();

  EXPECT_EQ(SeasonCountdownText(26h + 5min), "1d 2h 5min");
  EXPECT_EQ(SeasonCountdownText(30s), "0min");
  EXPECT_EQ(SeasonCountdownText(-30s), "Season ended!");
}

TEST_F(Boards, OnlyANewSeasonEndResetsTheSavedRanking) {
  const auto rankAfterReading = [&] {
    // Each reading starts from a saved rank of 7, and finding none afterwards means that the
    // routine reset it. The first end date is new and resets it; the same date again, or no date,
    // leaves 7.
    ProfileSaveFile().Save(save_key::kRank, 7);
    BackendManager::singleton->StartRoutine(BackendManager::singleton->GetSeasonEndTimestamp());
    game.Step(3);
    return ProfileSaveFile().Find<int>(save_key::kRank);
  };
  admin.Set(paths::SeasonTimestamp(), ToUnixMilliseconds(Now() + 72h));
  EXPECT_EQ(rankAfterReading(), std::nullopt);
  EXPECT_EQ(rankAfterReading(), 7);
  admin.Remove(paths::SeasonTimestamp());
  EXPECT_EQ(rankAfterReading(), 7);
}

}  // namespace
}  // namespace pg
