/*
 * Plays the campaign through the menu with stored solutions and checks stars, pay, unlocking and
 * scores on three sides: the screen, the profile and the server's board. The fixture registers
 * Ann, so its tests begin with 50 diamonds and the first level open. OpenList shows the tiles,
 * StartLevel enters one, PlayHoleWell brings the ball into the cup, and the result screen leads on
 * by RETRY, NEXT or MENU. The last two tests need no running game: they check the points formula,
 * and the stored runs against it.
 */
#include "support/campaign.h"

#include <gtest/gtest.h>

#include "autoplay/house_players.h"
#include "backend/client/paths.h"
#include "engine/ui/query.h"
#include "engine/ui/text.h"
#include "game/play/courses/campaign_env_loader.h"
#include "game/play/courses/level_container_campaign.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/play/player.h"
#include "scenes/catalogue/catalogue.h"
#include "support/backend_admin.h"
#include "support/economy.h"
#include "support/par_golfer.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;
using Names = std::vector<std::string>;

// Looked up afresh each time, since playing a level replaces the menu and its tiles. Level n is at
// index n - 1.
std::vector<LevelContainerCampaign*> Tiles() {
  return FindObject("Campaign Screen")->GetAllInChildren<LevelContainerCampaign>();
}

int Lit(const Object& stars) {
  return static_cast<int>(std::ranges::count_if(stars.Children(), &Object::IsActiveSelf));
}

struct JourneyCampaign : testing::Test {
  JourneyCampaign() { RegisterByEmail(game, "Ann"); }

  void OpenList() {
    game.Tap("Campaign");
    game.Run(1);
  }
  // 0 where the board does not list her.
  int64_t OnBoard(const std::string& level) const {
    return admin.Read(paths::BoardEntry(paths::CampaignBoard(level), "Ann")).Int64().value_or(0);
  }

  GameHarness game;
  // Made from the game's service, so game has to stay declared before it.
  backend::BackendAdmin admin{game.Shared()->service};
};

TEST_F(JourneyCampaign, StarsOpenTheNextLevelAndTheBestRunReturnsAsAGhost) {
  OpenList();
  ASSERT_EQ(Tiles().size(), 12u);
  for (int index = 0; index < 12; ++index) {
    EXPECT_EQ(Tiles()[index]->levelNr, index + 1);
    EXPECT_EQ(Tiles()[index]->locked, index > 0);
  }
  EXPECT_EQ(game.TimesLogged("Getting Highscore for: Level_"), 1) << "locked tiles ask for no board";

  const int coins = Profile().coins;
  StartLevel(game, "Level_1");
  EXPECT_FALSE(CampaignMatch().currentHighscoreBall);
  PlayHoleWell(game, "Level_1");
  game.WaitForText("New personal best!");
  game.Run(0.5f);
  EXPECT_EQ(ui::PartlyCoveredTexts(), Names()) << "the banner rests clear of the result's title";
  const UiMatchEventsCampaign& first = WatchResult(game);
  const int best = first.currentScore, rank = first.currentRank;
  EXPECT_EQ(Lit(*first.starsFilledParent), 3);
  EXPECT_EQ(first.currentRankText->text, std::to_string(rank));
  EXPECT_TRUE(game.Shows("New highscore!"));
  EXPECT_EQ(OnBoard("Level_1"), best);
  // 35 for a first record with three stars; the slow run below adds 15, hence 50.
  EXPECT_EQ(Profile().coins, coins + 35);

  // A slow run is no record, and pays for the completion alone.
  game.Tap("RETRY");
  game.Step(2);
  EXPECT_TRUE(CampaignMatch().currentHighscoreBall);
  // The waiting lowers the points: the same hole now earns two stars instead of three.
  game.Run(60);
  PlayHoleWell(game, "Level_1");
  EXPECT_FALSE(game.RunUntil([&] { return game.Shows("New personal best!"); }, 5));
  EXPECT_EQ(Lit(*WatchResult(game).starsFilledParent), 2);
  EXPECT_FALSE(game.Shows("New highscore!"));
  EXPECT_EQ(OnBoard("Level_1"), best);
  EXPECT_EQ(Profile().coins, coins + 50);

  // No tile has fetched this level's board, yet the run is ranked among the house players.
  game.Tap("NEXT");
  game.WaitForScene("Level_2");
  game.Run(60);
  EXPECT_EQ(FindAll<CampaignEnvLoader>().size(), 1u);
  PlayHoleWell(game, "Level_2");
  EXPECT_EQ(WaitForResult(game).currentRank, 13);
  game.Tap("MENU");  // Before the count has reached a star.
  game.WaitForScene("MainMenu");
  EXPECT_FALSE(CampaignEnvLoader::singleton);

  game.Restart();
  OpenList();
  // Level_3 is open although the result of Level_2 was left early: unlocking does not wait for the
  // count on the screen.
  EXPECT_EQ(Profile().unlockedCampaignLevels, (Names{"Level_1", "Level_2", "Level_3"}));
  EXPECT_EQ(Tiles()[0]->highscore, best);
  EXPECT_EQ(Tiles()[0]->rank, rank);
  EXPECT_EQ(Lit(*Tiles()[0]->starFilled), 3);
  EXPECT_EQ(Lit(*Tiles()[2]->starFilled), 0);

  // Since the restart the level's record holds no rank, so the count starts from where the stored best stands.
  StartLevel(game, "Level_1");
  PlayHoleWell(game, "Level_1");
  EXPECT_EQ(WaitForResult(game).previousRank, rank);
  game.Tap("MENU");
  game.WaitForScene("MainMenu");
  OpenList();
  game.Tap("Highscores Level_1");
  game.WaitForText("Bot ");
  EXPECT_EQ(game.LoggedErrors(), Names{});
}

TEST_F(JourneyCampaign, ARestartWhileTheBallLiesInTheCupKeepsWhatTheLevelEarned) {
  OpenList();
  const int coins = Profile().coins;
  StartLevel(game, "Level_1");
  PlayHoleWell(game, "Level_1");
  // The test is about the moment before the result, when the ball is in but no screen has
  // confirmed it. Coins and unlocking must be booked by then.
  ASSERT_TRUE(CampaignMatch().ball->inCup);
  game.Press(Key::Back);
  game.Tap("Restart");
  WaitForBall(game);
  EXPECT_EQ(Profile().coins, coins + 35);
  EXPECT_EQ(Profile().unlockedCampaignLevels, (Names{"Level_1", "Level_2"}));
}

TEST_F(JourneyCampaign, ALevelFailsOnceWhenItsPointsRunOutAndSavesNothing) {
  OpenList();
  StartLevel(game, "Level_1");
  CampaignMatch().StartGame();  // A second start must not set the level up again.
  game.Run(3);
  EXPECT_EQ(game.TimesLogged("Look for Highscore"), 1);
  WastePoints(game);
  game.WaitForText("Level failed");
  game.Run(3);
  EXPECT_EQ(game.TimesLogged("Finished Course!"), 1);

  // A pause costs nothing, but time alone does it too.
  game.Tap("RETRY");
  game.Run(2);
  game.Tap("menu");
  game.WaitForText("Pause");
  const int points = CampaignMatch().currentLevelPoints;
  game.Run(20);
  EXPECT_EQ(CampaignMatch().currentLevelPoints, points);
  game.Tap("Resume");
  game.Run(1);
  // Twenty paused seconds would have cost about 400 points; the one second after Resume costs
  // about 20.
  EXPECT_NEAR(CampaignMatch().currentLevelPoints, points - 20, 2);
  game.WaitForText("Level failed", 300);
  game.Tap("MENU");
  game.WaitForScene("Loader");
  game.WaitForScene("MainMenu");
  game.Step();
  EXPECT_FALSE(CampaignEnvLoader::singleton);
  EXPECT_FALSE(GhostFile(ghost_path::Own("Level_1")).Exists());
  EXPECT_EQ(OnBoard("Level_1"), 0);
  EXPECT_EQ(Profile().unlockedCampaignLevels, Names{"Level_1"});
}

TEST_F(JourneyCampaign, ARunWithoutAStarOpensNothingAndKeepsTheBestFromAnotherDevice) {
  // Stands for a run on another device: the board knows it, this device's save does not. Its 2,800
  // points light two stars.
  admin.Set(paths::BoardEntry(paths::CampaignBoard("Level_1"), "Ann"), 2800);
  OpenList();
  EXPECT_EQ(Lit(*Tiles()[0]->starFilled), 2);
  StartLevel(game, "Level_1");
  game.WaitFor(
      "the points to fall", [] { return CampaignMatch().currentLevelPoints < 1500; }, 300);
  PlayHoleWell(game, "Level_1");
  const UiMatchEventsCampaign& result = WatchResult(game);
  EXPECT_EQ(result.currentStars, 0);
  EXPECT_EQ(result.currentRankText->text, "13");
  EXPECT_FALSE(game.CanTap("NEXT"));
  EXPECT_EQ(OnBoard("Level_1"), 2800);

  game.Tap("MENU");
  OpenList();
  // Two messages for two tiles: Level_1 has stars from the board, so a replay opens Level_2, while
  // Level_3 waits for a star on Level_2.
  game.WaitForText("Replay level 1 to open it.");
  game.WaitForText("A star on level 2 opens it.");
}

// Played offline, or killed before the board was written: the best is sent once the list finds the board without it.
TEST_F(JourneyCampaign, ABestThatTheBoardLacksGoesWhenTheListIsShownOnline) {
  game.online = false;
  OpenList();
  StartLevel(game, "Level_1");
  PlayHoleWell(game, "Level_1");
  WatchResult(game);
  const int points = GhostFile(ghost_path::Own("Level_1")).Read().Load<int>(ghost_key::kPoints);
  // 0 is also what a missing entry gives, so with 0 points the wait at the end would pass without
  // anything having been sent.
  ASSERT_GT(points, 0);
  game.Kill();

  game.online = true;
  game.Restart();
  game.WaitForScene("MainMenu");
  EXPECT_EQ(OnBoard("Level_1"), 0);
  OpenList();
  game.WaitFor("the best on the board", [&] { return OnBoard("Level_1") == points; });
}

TEST_F(JourneyCampaign, DiamondsOpenALevelEarlyButOnlyFromItsPlayerLevel) {
  ASSERT_EQ(Profile().diamonds, 50);
  OpenList();
  EXPECT_FALSE(Tiles()[3]->earlyUnlockText->Owner().IsActive());
  // Called directly, since the tile offers nothing to tap; the rule has to hold in the method as
  // well.
  Tiles()[3]->UnlockEarly();
  EXPECT_EQ(Profile().diamonds, 50);

  game.Tap("Unlock now Level_3");
  game.Run(1);
  EXPECT_EQ(Profile().diamonds, 25);
  // Down to 24, one short of the price of 25, and back again after the refusal.
  Profile().RemoveDiamonds(1, "test");
  game.Tap("Unlock now Level_2");
  game.WaitForText("Not enough Diamonds");
  Profile().AddDiamonds(1, Vec3(0));
  game.Tap("Unlock now Level_2");
  game.Run(1);
  EXPECT_EQ(Profile().diamonds, 0);
  EXPECT_EQ(Tiles().size(), 12u);

  // The level after it needs player level 2, which this very result brings.
  Profile().AddXP(Profile().XpAtStartOf(2) - Profile().currentXP - 1);
  // One XP short of player level 2 now, so whatever XP the result pays crosses it and opens
  // Level_4 behind NEXT.
  StartLevel(game, "Level_3");
  PlayHoleWell(game, "Level_3");
  game.WaitForText("opens from player level 2");
  game.Tap("COLLECT", 30);
  game.Tap("NEXT");
  game.WaitForScene("Level_4");
}

TEST_F(JourneyCampaign, TheStoredSolutionsEarnThreeStarsFromTheFirstLevelToTheLast) {
  // Player level 8 from the start, so no level stays shut for want of XP and the stars alone
  // decide.
  Profile().AddXP(Profile().XpAtStartOf(8));
  Profile().CalculateLevelXP();
  OpenList();
  StartLevel(game, "Level_1");
  for (int number = 1; number <= 12; ++number) {
    const std::string level = LevelAddress(std::to_string(number));
    if (number > 1) game.Tap("NEXT");
    game.WaitForScene(level);
    PlayHoleWell(game, level);
    const UiMatchEventsCampaign& result = WaitForResult(game);
    game.WaitFor("the count", [&] { return result.startMatchEvents; });
    EXPECT_EQ(result.currentStars, 3) << level << ": " << result.currentScore;
  }
  EXPECT_FALSE(game.CanTap("NEXT"));
  EXPECT_EQ(game.LoggedErrors(), Names{});
}

TEST(CampaignScoring, ChargesForStrokesAndTime) {
  EXPECT_EQ(CampaignScoring{}.PointsFor(0, 49), 5000);
  // Ten seconds at 20 points each take 200, the three strokes the other 1,000.
  EXPECT_EQ(CampaignScoring{}.PointsFor(3, 10'000), 3800);
  // 5,000 less 100: with levelLength 2 the same ten seconds cost half, which leaves nothing for
  // the single stroke.
  EXPECT_EQ(CampaignScoring{.levelLength = 2}.PointsFor(1, 10'000), 4900);
  // Past some number of strokes the points stop falling, so one more changes nothing.
  EXPECT_EQ(CampaignScoring{}.PointsFor(101, 0), CampaignScoring{}.PointsFor(100, 0));
}

TEST(JourneyCampaignLevels, ParAtEaseEarnsThreeStarsAndEveryBoardHoldsTheHouseRuns) {
  constexpr double kAimingMilliseconds = 4000;  // For each stroke, on top of what the stored runs take.
  const Catalogue catalogue = Catalogue::Load(ContentFolder() / "catalogue");
  const Surroundings surroundings;
  const backend::BackendAdmin admin(surroundings.service);
  for (const LevelCampaign& level : catalogue.campaignLevels) {
    SCOPED_TRACE(level.name);
    const CampaignScoring scoring{.levelPointsStart = level.startingScore, .hitPenalty = level.levelHitPenalty};
    const auto book = autoplay::StrokeBook::Load(level.name);
    const auto time = [](const autoplay::Run& run) { return 1000.0 * run.frames / autoplay::kFramesPerSecond; };

    const autoplay::Run& solution = *book.Find(autoplay::kParPlayer, {0});
    // An unhurried player's pace: for a stored run of two strokes in 6 s it is 3,000 + 4,000 =
    // 7,000 ms a stroke, so par 3 would be scored at 21 s.
    const double perStroke = time(solution) / static_cast<double>(solution.strokes.size()) + kAimingMilliseconds;
    const int par = LoadCourse(level.name).Par();
    // Index 2 is the third star. Par has to pass its limit and two over par must stay below, so a
    // changed penalty, par or limit shows here.
    EXPECT_GT(scoring.PointsFor(par, par * perStroke), catalogue.starsScoreNeeded[2]);
    EXPECT_LT(scoring.PointsFor(par + 2, (par + 2) * perStroke), catalogue.starsScoreNeeded[2]);

    for (const autoplay::HousePlayer& player : autoplay::HousePlayers()) {
      // Each house player needs a stored run for each level. Its points, worked out anew here,
      // must equal the board's, so stored runs and board entries have to change together.
      const autoplay::Run& run = *book.Find(player.id, {0});
      EXPECT_EQ(admin.Read(paths::BoardEntry(paths::CampaignBoard(level.name), player.name)).Int64(),
                scoring.PointsFor(static_cast<int>(run.strokes.size()), time(run)));
    }
  }
}

}  // namespace
}  // namespace pg
