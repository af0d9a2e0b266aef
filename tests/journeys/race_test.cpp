/*
 * Plays races through the game's own screens and checks the diamonds, the uploaded run and what
 * the player is told. The fixture holds one game and an admin view of that game's backend, so a
 * test can plant ghost runs beforehand and read back stored results afterwards. Control goes from
 * sign-in to opening the race, tapping an entry, waiting for the start, playing the hole and
 * waiting for the results, with some tests breaking off on the way. Planted runs go in after the
 * pool is emptied and before an entry is tapped.
 */
#include "support/race.h"

#include <gtest/gtest.h>

#include <set>

#include "backend/client/paths.h"
#include "engine/audio/audio.h"
#include "engine/core/platform.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/ball_mounts.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/play/obstacles/movers.h"
#include "game/play/race/highscore_ball_royal.h"
#include "game/play/race/race_royale_placements.h"
#include "support/backend_admin.h"
#include "support/economy.h"
#include "support/faulty_transport.h"
#include "support/golfer.h"
#include "support/par_golfer.h"
#include "support/sign_in.h"

namespace pg {
namespace {

using namespace std::chrono_literals;
using backend::FaultyTransport, backend::Operation;
using enum PlayerRecorderEvents;
namespace paths = backend::paths;

constexpr const char* kMap = GameManagerShot::kMap;
constexpr char kFreeEntry[] = "RACE FOR FREE";
constexpr char kPaidEntry[] = "Paid Entry";

struct JourneyRace : testing::Test {
  GameHarness game;
  // Built from game's shared service, so it has to stay declared after game.
  const backend::BackendAdmin admin{game.Shared()->service};

  // The button is located once and the point reused, so the second tap lands there even if the
  // first has already removed the button. The callers then check that only one entry was taken.
  void TapTwice(const char* button) {
    const Vec2 point = game.Locate(button);
    game.TapAt(point);
    game.TapAt(point);
  }

  // Replaces the house players, so that a test can put its own runs into the slots after the player's.
  void OpenRaceWithEmptyPool() {
    admin.Remove(paths::RoyalePool(kMap));
    OpenRace(game);
    Race().setFixedStartingPositionTest = true;
  }

  void AddToPool(int slot, const std::string& uid, const std::string& file) { AddRacer(admin, slot, uid, file); }
};

// By place: whether the row shows a prize beside the name.
// As the account hears it, which a balance set past the profile would not be.
void HaveDiamonds(int diamonds) {
  // With 325 held and 25 wanted the gap is -300 and 300 are removed; with 24 held and 25 wanted
  // one is added. An equal balance books nothing.
  const int gap = diamonds - Profile().diamonds;
  if (gap > 0) Profile().AddDiamonds(gap, Vec3(0));
  if (gap < 0) Profile().RemoveDiamonds(-gap, "test");
}

// Element 0 is the first place. The placements screen must be present, because the result of
// FindFirst is used unchecked.
std::vector<bool> PrizesBesideRows() {
  std::vector<bool> shown;
  for (const Object* prize : FindFirst<RaceRoyalePlacements>()->rowPrizes) shown.push_back(prize->IsActive());
  return shown;
}

// The free race brings 300 diamonds for the first place. The paid one then costs 25 and wins
// nothing, which leaves the balance at 275 above the start.
TEST_F(JourneyRace, AFreeRaceIsWonAndAPaidOneRunsOutOfTime) {
  const std::string uid = SignInAsGuest(game);
  const int diamonds = Profile().diamonds;
  OpenRace(game);
  game.WaitForText("NOW");
  TapTwice(kFreeEntry);
  game.WaitFor("the countdown", [] { return FindObject("Countdown"); });
  // Half a second moves the samples to the middle of each count, about 0.5, 1.5, 2.5 and 3.5
  // seconds in, so that none falls on a change of text.
  game.Run(0.5f);
  for (const std::string count : {"3", "2", "1", "GO!"}) {
    EXPECT_EQ(std::ranges::count(game.Texts(), count), 1) << count;
    EXPECT_EQ(Race().started, count == "GO!");
    game.Run(1);
  }
  EXPECT_FALSE(game.Shows("GO!"));
  EXPECT_EQ(Service<Audio>().TimesPlayed("Countdown321"), 3);
  // One event for two taps: the second tap started no second race.
  EXPECT_EQ(admin.Events("royale_pressStart").size(), 1u);

  std::set<std::string> skins;
  // The ghost's starting position is the index both into enemysUid and into the slots. Going
  // through it ties each ball to the right user's stored skin without relying on the order of
  // enemys.
  for (const Object* ghost : Race().enemys) {
    const int slot = ghost->Get<HighscoreBallRoyal>()->startingPos;
    const std::string& skin = ghost->Get<PlayerSkin>()->currentBall->Source().name;
    EXPECT_EQ(skin, admin.Read(paths::WornSkin(Race().enemysUid[slot], "Ball")).Text());
    EXPECT_EQ(ghost->Parent(), &Race().Slot(slot));
    skins.insert(skin);
  }
  // The set drops duplicates, so nine entries mean that no two ghosts wear the same ball.
  EXPECT_EQ(skins.size(), 9u);

  PlayHoleWell(game, kMap);
  WaitForResults(game);
  EXPECT_TRUE(game.Shows("1st"));
  EXPECT_TRUE(game.Shows("---"));
  // Starts with false for every place; only the first is then expected to show a prize.
  std::vector<bool> paid(RaceRoyalePlacements::kPlaces);
  paid[0] = true;
  EXPECT_EQ(PrizesBesideRows(), paid) << "the ghosts win nothing";
  EXPECT_EQ(Profile().diamonds, diamonds + 300);
  EXPECT_EQ(admin.Events("royale_placement1").size(), 1u);
  const int slot = Race().spawnPosition;
  EXPECT_EQ(admin.Read(paths::RoyalePoolEntry(kMap, slot, uid)).Int(), 1);
  const auto uploaded = DecodeSave(admin.File(paths::RoyaleGhostFile(kMap, slot, uid)).value(), Compression::gzip);
  // The test of uploaded comes first, so a file that cannot be decoded fails the expectation
  // instead of being dereferenced.
  EXPECT_TRUE(uploaded && IsPlausibleGhost(*uploaded) && HoldsRaceRun(*uploaded));

  // The slower ghosts are still under way.
  ASSERT_FALSE(FindAll<HighscoreBallRoyal>().empty());
  game.Tap("RACE AGAIN");
  game.WaitForText("23h 5");
  // This tells something only because ghosts were still present just before the tap: the old race
  // has to take them away before a new one fills the slots.
  EXPECT_TRUE(FindAll<HighscoreBallRoyal>().empty());
  EXPECT_FALSE(game.CanTap(kFreeEntry));
  TapTwice(kPaidEntry);
  WaitForTheStart(game);
  // 300 won less one entry of 25, although the button was tapped twice.
  EXPECT_EQ(Profile().diamonds, diamonds + 275);
  EXPECT_EQ(FindAll<HighscoreBallRoyal>().size(), 9u);
  for (const auto* wheel : FindAll<ObstacleRotate>()) {
    EXPECT_NEAR(wheel->Owner().LocalRotation().y, 0, 0.05f) << "the obstacles start with the race";
  }
  // The only stroke of this race. The player does nothing more, so the race ends by its time limit
  // and not by the cup.
  Play(game, {0, 1});
  EXPECT_EQ(Race().currentHit, 1);

  game.WaitForText("1:05", 200);
  WaitForResults(game);
  EXPECT_TRUE(game.Shows("Better luck next time"));
  EXPECT_EQ(Race().finishedPlayers.size(), 9u) << "every house player finishes in time";
  EXPECT_EQ(PrizesBesideRows(), std::vector<bool>(RaceRoyalePlacements::kPlaces)) << "nor does the last place";
  EXPECT_EQ(Service<Audio>().TimesPlayed("Countdown"), 6);
  EXPECT_EQ(game.TimesLogged("Player was AFK"), 1);
  EXPECT_EQ(Profile().diamonds, diamonds + 275);

  game.Tap("Back");
  game.WaitForScene("MainMenu");
  // Used before and after the clock moves. The text is compared by its beginning, so the exact
  // minute does not matter.
  const auto countsDown = [&] {
    return std::ranges::any_of(game.Texts(), [](const std::string& text) { return text.starts_with("23h 5"); });
  };
  game.WaitFor("the wait for a free race", countsDown);
  // Part of the wait has already passed, so another 24 hours surely reach its end.
  game.MoveClock(24h);
  game.Step();
  EXPECT_FALSE(countsDown());
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>{});
}

// Eight runs are planted and four are accepted as racers. Three of them finish ahead of the
// player, who therefore comes fourth.
TEST_F(JourneyRace, BadGhostsLeaveTheirSlotsEmptyAndTheOthersLiveThroughTheirRuns) {
  SignInAsGuest(game);
  OpenRaceWithEmptyPool();
  // Each event pairs with the time at the same index: killed at 1, visible at 2, drowned at 3 and
  // finished at 5 seconds.
  AddToPool(1, "unlucky", RunFile({kill, visible, drown, finished}, {1, 2, 3, 5}));
  // Finishes twice, at 4 and 4.5 seconds, yet may stand only once in the list of finished players.
  AddToPool(2, "greedy", RunFile({bounce, finished, finished}, {1, 4, 4.5f}));
  AddToPool(3, "nameless", RunFile({finished}, {5.5f}));
  // The run itself is kept. Only the name is missing, so the results have to show the fallback
  // name.
  admin.Remove(paths::UserName("nameless"));
  AddToPool(4, "eventless", RunFile({}, {}));
  AddToPool(5, "damaged", RunFile({finished}, {1}).substr(0, 40));
  AddToPool(6, "shortoftimes", RunFile({kill, finished}, {1}));
  AddToPool(7, "shortofevents", RunFile({}, {1}));
  AddToPool(8, "fileless", "");
  game.Tap(kFreeEntry);
  WaitForTheStart(game);
  ASSERT_EQ(Race().enemys.size(), 4u);

  // Taken while the ball is still visible and kept, so that the same renderer is checked both
  // hidden and shown again.
  const Ref<MeshRenderer> unlucky = Race().Slot(1).GetInChildren<MeshRenderer>();
  // The steps add up to 1.5, 2.5, 3.1 and 6.6 seconds. They fall after the kill at 1, the return
  // at 2, the drowning at 3 and the last finish at 5.5.
  game.Run(1.5f);
  EXPECT_FALSE(unlucky->IsEnabled());
  game.Run(1);
  EXPECT_TRUE(unlucky->IsEnabled());
  game.Run(0.6f);
  EXPECT_TRUE(FindObject("Splash(Clone)"));
  game.Run(3.5f);
  // The order is that of the finishing times 4, 5 and 5.5, not that of the slots.
  EXPECT_EQ(Race().finishedPlayers, (std::vector<std::string>{"greedy", "unlucky", "nameless"}));
  EXPECT_TRUE(FindAll<HighscoreBallRoyal>().empty());

  PlayHoleWell(game, kMap);
  WaitForResults(game);
  for (const std::string& text : {std::string("4th"), std::string("greedyName"), game.settings.fallbackName}) {
    EXPECT_TRUE(game.Shows(text)) << text;
  }
  game.Tap("OPEN CHEST");
  game.WaitForScene("MainMenu");
  game.WaitForText("Basic");
}

// Each way out is taken after the ball is in the cup but before the results are shown, and each
// must bring exactly one prize of 300.
TEST_F(JourneyRace, LeavingRightAfterTheCupStillPaysThePlaceOnce) {
  SignInAsGuest(game);
  const std::function<void()> exits[] = {
      [&] {
        game.Press(Key::Back);
        game.WaitForText("The race runs on!");
        game.Tap("Leave");
      },
      [&] { game.Background(5s); },
      [&] { game.Restart(); },
  };
  for (const auto& leave : exits) {
    // The distance from the start of the array gives the index, 0 to 2, which names the failing
    // exit in the output.
    SCOPED_TRACE(&leave - exits);
    // More than a day, so the free entry used in the previous round is open again.
    game.MoveClock(25h);
    // Read anew in each round, since the balance already holds the prizes of the rounds before.
    const int diamonds = Profile().diamonds;
    OpenRaceWithEmptyPool();
    game.Tap(kFreeEntry);
    WaitForTheStart(game);
    PlayHoleWell(game, kMap);
    // Makes sure that the exit is tried in the gap: the race is finished, while the gameplay
    // canvas is still up.
    ASSERT_TRUE(Race().finished && Race().gameplayCanvas->IsActive());
    leave();
    game.WaitForScene("MainMenu");
    EXPECT_EQ(Profile().diamonds, diamonds + 300);
  }
}

TEST_F(JourneyRace, ClosingTheWindowAsksAndTheNextStartSaysWhatAnEndedRaceCost) {
  SignInAsGuest(game);
  OpenRaceWithEmptyPool();
  game.Tap(kFreeEntry);
  WaitForTheStart(game);
  game.RequestClose();
  game.WaitForText("Leave the race?");
  EXPECT_TRUE(game.Shows("Your free race of the day is spent already"));
  // The request to close only opens the question; nothing quits until the player answers.
  EXPECT_FALSE(Service<Platform>().quitRequested);
  game.Tap("Stay");
  // The race is still running here, so the next start has to report it as lost.
  game.Kill();
  game.Restart();
  game.WaitForText("Race lost");
  EXPECT_TRUE(game.Shows("Your race ended when the game stopped. Your free race of the day is spent."));
  game.Tap("OK");

  // Exactly one entry. The free race is spent by now, so the second loss is that of a paid one.
  HaveDiamonds(25);
  OpenRaceWithEmptyPool();
  game.Tap(kPaidEntry);
  WaitForTheStart(game);
  game.Background(5s);
  game.WaitForText("Race lost");
  EXPECT_TRUE(game.Shows("while the game was in the background. The entry of 25 diamonds is spent."));
}

TEST_F(JourneyRace, NothingIsPaidUntilTheFieldIsComplete) {
  RegisterByEmail(game, "Ann");
  // Uses up the free race, so that the paid entry is the one on offer.
  Profile().FreeRoundStarted();
  // One short of the entry of 25, the nearest balance that must still be refused.
  HaveDiamonds(24);
  OpenRace(game);
  game.Tap(kPaidEntry);
  game.WaitForText("Not enough diamonds");

  HaveDiamonds(25);
  game.Network().Fail(FaultyTransport::On(Operation::get, "ghosts/Royale"), 3);
  game.Tap(kPaidEntry);
  game.Tap("Try again");
  game.Run(1);
  game.Tap("Main menu");
  game.WaitForScene("MainMenu");
  // Neither the failed search nor the retry has taken the entry.
  EXPECT_EQ(Profile().diamonds, 25);

  // One download hangs, and the player gives up; its time-out must not reach the next search.
  OpenRace(game);
  game.Network().Swallow(FaultyTransport::On(Operation::getFile, "Ghosts/Royale"));
  game.Tap(kPaidEntry);
  game.Tap("Try again");
  game.Run(1);
  game.Tap("Back");
  game.WaitForScene("MainMenu");
  EXPECT_EQ(Profile().diamonds, 25);

  OpenRace(game);
  game.Tap(kPaidEntry);
  game.WaitFor(
      "the race to start", [] { return Race().started; }, 60);
  // The 25 are taken only in this search, the one that led to a start with all nine ghosts.
  EXPECT_EQ(Profile().diamonds, 0);
  EXPECT_EQ(Race().enemys.size(), 9u);
  EXPECT_LT(glm::distance(Race().currentPlayer->Position(), Race().Slot(Race().spawnPosition).Position()), 1e-3f);

  game.Background(5s);
  game.WaitForScene("MainMenu");
}

}  // namespace
}  // namespace pg
