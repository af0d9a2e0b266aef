/*
 * Plays whole strokes, holes and rounds on small courses written as text, and on one built-in
 * course. The Match fixture registers a course under its name, starts it, and hands back the ball
 * once the intro is over; strokes are then made through input, or shortened by moving the ball by
 * hand. Results are read from the current GameManager, the camera and the profile. Many loops call
 * RunUntil with a limit of one frame, which lets a test look at every frame until its condition
 * holds. Ball positions are relative to the tee, with z running towards the cup.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/play/ball_mounts.h"
#include "game/play/clear_sight.h"
#include "game/play/control_cam.h"
#include "game/play/game_manager.h"
#include "game/play/ghosts/highscore_ball.h"
#include "game/play/ghosts/player_name.h"
#include "game/play/ghosts/player_recorder.h"
#include "game/play/player.h"
#include "game/play/score_screen.h"
#include "game/play/trigger_finished.h"
#include "game/play/ui_match_events.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "scenes/play/match_scene.h"
#include "support/golfer.h"

namespace pg {
namespace {

// Two straight, level holes. The first has no rail on its right, so a ball can leave it.
constexpr char kRange[] = R"({"title": "Range", "setting": "woods", "holes": [
  {"name": "Open", "par": 2, "tee": {"at": [0, 0]}, "cup": [0, 3],
   "lanes": [{"rails": "left", "path": [[0, -1], [0, 4]]}]},
  {"name": "Railed", "par": 2, "tee": {"at": [0, 0]}, "cup": [0, 3], "lanes": [{"path": [[0, -1], [0, 4]]}]}]})";

// Level, then up 0.5 over 2.
constexpr char kRamp[] = R"({"title": "Ramp", "setting": "woods", "holes": [
  {"name": "Climb", "par": 2, "tee": {"at": [0, 0]}, "cup": [0, 0.5, 5.5],
   "lanes": [{"path": [[0, -1], [0, 1], [0, 0.5, 3], [0, 6.5]]}]}]})";

// A pier, a ship beside it, and land again four units further on.
// A lane with a terrace beside it, whose wall stands between the ball and a camera that looks across from above it.
constexpr char kTerrace[] = R"({"title": "Terrace", "setting": "woods", "holes": [
  {"name": "Terrace", "par": 2, "tee": {"at": [0, 0]}, "cup": [0, 2.5],
   "lanes": [{"path": [[0, -2], [0, 3]]}], "plazas": [{"at": [1.05, 0.22, 0.5], "size": [1.2, 5]}]}]})";

// A ball on the tee against the lane's right rail.
constexpr char kAgainstTheRail[] = R"({"title": "Rail", "setting": "woods", "holes": [
  {"name": "Rail", "par": 2, "tee": {"at": [0.27, 0]}, "cup": [0, 2.5], "lanes": [{"path": [[0, -2], [0, 3]]}]}]})";

// The pier ends at z = 0.25 + 0.75 = 1 and the far plaza begins at z = 8 - 3 = 5, so a ball at
// rest beyond 5 has come ashore.
constexpr char kHarbour[] = R"({"title": "Harbour", "setting": "woods", "holes": [
  {"name": "Ferry", "par": 2, "tee": {"at": [0, 0]}, "cup": [3, 10],
   "plazas": [{"at": [0, 0.25], "size": [1, 1.5], "rails": false}, {"at": [0, 8], "size": [8, 6]}],
   "islands": [{"at": [0, 0], "radius": 0.7}, {"at": [0, 9], "radius": 2}],
   "obstacles": [{"type": "ship", "at": [0, 0.95], "size": [5, 4]}]}]})";

Course Range() { return ReadCourse(DataNode::Parse(kRange, "Range"), "Range"); }

// A pond across the way to the cup.
constexpr char kPond[] = R"({"title": "Pond", "setting": "woods", "holes": [
  {"name": "Pond", "par": 2, "tee": {"at": [0, 0]}, "cup": [0, 3], "lanes": [{"path": [[0, -1], [0, 4]]}],
   "obstacles": [{"type": "water", "at": [0, 1.2], "radius": 0.3}]}]})";

// Tests that load more than one match must ask Manager() again after each start, as it looks up
// the current singleton on every call.
class Match : public testing::Test {
 protected:
  Player& Start(typeOfRecord record = typeOfRecord::MapRecord, const std::string& name = "Range",
                const char* course = kRange) {
    Load(name, course, record);
    return WaitForBall(game);
  }

  // Until the intro; the ball comes after it.
  void Load(const std::string& name, const char* course, typeOfRecord record = typeOfRecord::MapRecord) {
    game.Game();
    // A name keeps the first course registered under it, so each course text needs a name of its
    // own. The guard lets one test start the same course several times.
    if (!Service<Scenes>().Has(name)) {
      // The name is copied into the closure, while the course is kept as a pointer; that holds
      // because the texts are constants that live as long as the program.
      Service<Scenes>().Register(name, [=] { BuildClassicScene(ReadCourse(DataNode::Parse(course, name), name)); });
    }
    StartCourse(game, name, gameMode::Total, record);
  }

  static GameManager& Manager() { return *GameManager::singleton; }
  static Vec3 BallAt() { return Manager().ball->Owner().LocalPosition(); }

  GameHarness game;
};

TEST_F(Match, MouseAndSpaceFireOneStrokeOfTheDrawnStrength) {
  Player& ball = Start();
  for (float speed : {0.75f, 2.f, 9.f}) {
    SwingMouse(game, speed);
    EXPECT_NEAR(ball.speed, speed, 0.01);
    EXPECT_FALSE(game.CanTap("Button Shoot"));
    // Puts the ball back without waiting for it to rest. It does not take back the stroke, which
    // is why three mouse strokes and one by key make 4 below.
    ball.KillBall();
  }
  game.Press(Key::Space, 0.9f);
  game.Run(0.5f);
  EXPECT_NEAR(ball.speed, 3.5, 0.2) << "half a draw, without touching the button";
  EXPECT_EQ(Manager().currentHit, 4);
}

TEST(Swing, AnAccelerometerJoltOfOneSampleIsTheWeakestShot) {
  Input input;
  // The sample at rest must come before Begin, so that the jolt is measured against it.
  input.FeedAcceleration({0, 0, -1});
  Swing jolt;
  jolt.Begin(input);
  input.FeedAcceleration({0, -1, -1});
  // No further sample arrives; the loop just lets frames pass until the swing reports its end.
  while (!jolt.Follow(input, GameHarness::kFrame, false)) {
  }
  EXPECT_FLOAT_EQ(jolt.Finish(input), 0.0088f);
}

TEST_F(Match, ABallOffTheHoleGoesBackAndTheStrokeCounts) {
  Player& ball = Start();
  // Moved by hand and not by a stroke, so there is no earlier lie to go back to.
  ball.Owner().SetLocalPosition({0.1f, 0, 0.5f});
  ball.KillBall();
  EXPECT_LT(glm::length(BallAt()), 0.01) << "before the first stroke, back is the tee";

  Play(game, {0, 1});
  const Vec3 lie = BallAt();
  EXPECT_NEAR(lie.z, 0.8, 0.25);
  // Turned 80 degrees, the ball leaves over the side that has no rail. It must return to the lie
  // of the stroke before, not to the tee.
  Play(game, {80, 1.5f});
  game.Run(2);
  EXPECT_LT(glm::distance(BallAt(), lie), 0.01);
  EXPECT_TRUE(ball.ready && !ball.active);
  EXPECT_EQ(Manager().currentHit, 2);
}

TEST_F(Match, WaterThatSinksTheBallBehindThePauseMenuPutsItBackAtRestOnResume) {
  Player& ball = Start(typeOfRecord::MapRecord, "Pond", kPond);
  SwingMouse(game, 8);
  game.WaitFor("the splash", [] { return Service<Audio>().TimesPlayed("Ball Hit Water") > 0; });
  // Paused right after the splash, so the sinking and the return fall into the pause and the
  // resume.
  game.Press(Key::Back);
  game.Run(2);
  game.Tap("Resume");
  game.Run(1);
  EXPECT_LT(glm::length(BallAt()), 1e-3) << "back on the tee, without a push";
  EXPECT_TRUE(ball.ready);
  EXPECT_EQ(Manager().currentHit, 1);
}

TEST_F(Match, ABallThatNeverRestsIsPutBack) {
  Player& ball = Start();
  SwingMouse(game, 1);
  // The condition also acts: whenever the ball gets slow it is kicked upwards, so it cannot come
  // to rest by itself.
  const auto keptBouncing = [&] {
    if (!ball.ready && ball.Body().Speed() < 0.5f) ball.Body().velocity = {0, 2, 0};
    return ball.ready;
  };
  // Together the two calls say that the ball is given up later than 30 s and no later than 60 s
  // after the first check.
  EXPECT_FALSE(game.RunUntil(keptBouncing, 30));
  EXPECT_TRUE(game.RunUntil(keptBouncing, 30));
  EXPECT_LT(glm::length(BallAt()), 0.01);
}

TEST_F(Match, APauseChangesNothingAboutAStroke) {
  Player& ball = Start();
  // The unpaused roll is the measure for the two that follow, which use the same speed and start
  // from the same tee.
  Play(game, {0, 2});
  const Vec3 unpaused = BallAt();
  ball.KillBall();

  SwingMouse(game, 2);
  game.Run(1.1f);
  game.Press(Key::Back);
  game.Run(5);
  // Five seconds would have been enough for the ball to rest had the pause not held it.
  EXPECT_FALSE(ball.ready);
  game.Tap("Resume");
  WaitForRest(game);
  EXPECT_NEAR(BallAt().z, unpaused.z, 0.03);
  ball.KillBall();

  SwingMouse(game, 2);
  // An hour away must not be made up for in one long step when the game comes back.
  game.Background(std::chrono::hours(1));
  WaitForRest(game);
  EXPECT_NEAR(BallAt().z, unpaused.z, 0.03) << "nor does minimising the window";
}

TEST_F(Match, TheFourteenthStrokeIsTheLast) {
  Start();
  // Fourteen strokes that miss close the hole with 15, one more than the strokes made.
  PlayHole(game, /*wasted=*/14);
  game.Tap("CONTINUE");

  WaitForBall(game);
  // Throws away what was recorded on the first hole, to show that the second hole's track still
  // reaches the upload.
  GhostFile(ghost_path::kTemp).Delete();
  Manager().currentHit = 13;
  // Both counters are raised by 13, because the total has to agree with the sum of the holes;
  // otherwise the mismatch would be logged.
  Manager().currentHitTotal += 13;
  // Half a unit before the cup, so that the fourteenth stroke goes in.
  Manager().ball->Owner().SetLocalPosition({0, 0, 2.5f});
  Play(game, PlanStroke());
  game.Locate("COLLECT");
  game.Run(3);

  EXPECT_EQ(Manager().hits, (std::vector{15, 14})) << "a ball in the cup is not capped, and its hole closes once";
  EXPECT_EQ(Manager().matchEvents, (std::vector<std::string>{"Hole Highscore", "Map Highscore", "Completed"}));
  EXPECT_EQ(ScoreScreen::singleton->scoreTotal, 29);
  EXPECT_EQ(game.TimesLogged("Hits not equal"), 0);
  const SaveDocument upload = GhostFile(ghost_path::UploadCopy("Range", 0)).Read();
  EXPECT_TRUE(FindTrack(upload, ghost_key::Track(typeOfRecord::MapRecord, 1))) << "despite the first hole's lost track";
}

TEST_F(Match, AModeMaySetUpTwiceAndReplaceTheFrameStep) {
  class Mode : public GameManager {
    // Everything the base class may take for granted is disturbed here: the set-up runs twice, the
    // ball is cleared and the frame step does nothing. A set-up that hooked itself in twice would
    // count the single stroke below as 2.
    void OnStart() override {
      SetUpGame();
      SetUpGame();
      ball = nullptr;
    }
    void UpdateMatch() override {}
  };
  Start();
  game.ShowScene([] { MatchScene(Range()).AddManager<Mode>(); });
  Play(game, {0, 1});
  EXPECT_EQ(Manager().currentHit, 1);
}

// The last putt drops 2 s before its hole closes, and the pause button is still there meanwhile.
TEST(MatchEnd, EveryWayOutOfAFinishedMatchPaysItsWinningsOnce) {
  using Paid = std::tuple<int, int, size_t>;  // Coins from the match, experience and chests.
  // Each way out gets a game of its own, with the same old record and the same two holes, so the
  // sums can be compared directly.
  const auto play = [](const std::function<void(GameHarness&)>& leave) {
    GameHarness game;
    game.Game();
    Service<Scenes>().Register("Range", [] { BuildClassicScene(Range()); });
    // A poor record to beat, so that the match is won and rolls a chest.
    GhostFile(ghost_path::Own("Range")).Edit([](SaveDocument& records) {
      records.Save(ghost_key::kTotalHits, 18);
      records.Save(ghost_key::Hits(), std::vector{9, 9});
    });
    StartCourse(game, "Range");
    PlayHole(game);
    game.Tap("CONTINUE");
    PlayHole(game);
    EXPECT_TRUE(GameManager::singleton->ball->inCup);
    leave(game);
    // Longer than the 2 s that the hole takes to close, so a second payment at that moment would
    // show in the sums.
    game.Run(3);
    if (Service<Scenes>().ActiveName() == "Range") {
      EXPECT_TRUE(GhostFile(ghost_path::UploadCopy("Range", 0)).Exists()) << "the new record is on its way";
    }
    // A level's own reward is paid where the level-up is shown, which a restarted course is not.
    const BigManager& profile = *BigManager::singleton;
    int matchCoins = profile.coins;
    // Starts at 2, so with a rewardedLevel of 1 nothing is taken off. Without this step the sums
    // would differ between exits that show the level-up and those that do not.
    for (int level = 2; level <= profile.rewardedLevel; ++level) matchCoins -= profile.levelRewards[level].coins;
    return Paid(matchCoins, profile.currentXP, profile.myChests.size());
  };
  const Paid collected = play([](GameHarness& game) {
    game.Tap("COLLECT");
    game.WaitFor("the rewards", [] { return FindAll<UiMatchEvents>().front()->rewarded; });
  });
  // The normal way must pay something, or the exits could match it by paying nothing at all.
  EXPECT_GT(std::get<0>(collected), 0);
  EXPECT_EQ(std::get<2>(collected), 1u);

  const std::vector<std::pair<const char*, std::function<void(GameHarness&)>>> exits = {
      {"Restart",
       [](GameHarness& game) {
         game.Press(Key::Back);
         game.Tap("Restart");
       }},
      {"Leave",
       [](GameHarness& game) {
         game.Tap("menu");
         game.Tap("Leave");
       }},
      {"quitting",
       [](GameHarness& game) {
         // Restarted while the hole is still closing, so the winnings have to come from what was
         // saved before.
         game.Restart();
         game.Tap("Accept");
         game.WaitFor("the profile", [] { return !!BigManager::singleton; });
       }},
  };
  for (const auto& [name, leave] : exits) EXPECT_EQ(play(leave), collected) << name;
}

TEST_F(Match, EqualStrokesTakeTheHoleRecordOnlyWhenFaster) {
  const auto recordAfterWaiting = [&](float seconds) {
    Start(typeOfRecord::HoleRecord);
    game.Run(seconds);
    PlayHole(game);
    game.Locate("CONTINUE");
    return Manager().matchEvents == std::vector<std::string>{"Hole in One", "Hole Highscore"};
  };
  // The record persists from one start to the next: 2 s sets it, 3 s with as many strokes leaves
  // it, and 1 s takes it.
  EXPECT_TRUE(recordAfterWaiting(2));
  EXPECT_FALSE(recordAfterWaiting(3));
  EXPECT_TRUE(recordAfterWaiting(1));
}

TEST_F(Match, IdlingIsKeptOutOfAMapRecording) {
  const auto& recorder = *Start().Get<playerRecorder>();
  game.Run(20);
  // Of the 20 s without input only about 6.4 are recorded. Touching the button starts the clock
  // again, and 10 s more bring it to about 16.4.
  EXPECT_NEAR(recorder.time, 6.4, 0.3);
  game.Tap("Button Shoot");
  game.Run(10);
  EXPECT_GT(recorder.time, 16);
}

TEST_F(Match, ADownloadedGhostPlaysInItsOwnClothesUnlessItsFileIsBad) {
  // Started once just to have a profile and a manager, which names the file that the ghost is
  // written to.
  Start();
  BigManager& setup = *BigManager::singleton;
  setup.ghostDownloaded = true;
  setup.currentEnemySkin = "Skin_Nonsense";
  setup.currentEnemyHat = "Hat_Crown";
  const GhostFile file = Manager().ExternFile();
  // The track stands still in x and y and moves from 0 to 2 in z within one second, so after 1.5 s
  // the ghost has finished and stands two units from the tee.
  file.Edit([](SaveDocument& ghost) {
    const Curve still{{{0, 0}}};
    SaveTrack(ghost, ghost_key::Track(0), {still, still, Curve{{{0, 0}, {1, 2}}}});
    ghost.Save(ghost_key::Hits(), std::vector{3, 4});
  });

  Start(typeOfRecord::OnlineMap);
  game.Run(1.5f);
  const Object& ghost = *Manager().currentHighscoreBall;
  EXPECT_EQ(Manager().hitsEnemy, (std::vector{3, 4}));
  EXPECT_TRUE(ghost.Get<highscoreBall>()->finished);
  EXPECT_LT(glm::distance(ghost.Position(), Manager().Tee(0).ToWorld({0, 0, 2})), 1e-3);
  // The unknown skin falls back to the default without taking the valid hat with it.
  EXPECT_EQ(ghost.Get<PlayerSkin>()->currentBall->Source().name, "Skin_Default");
  EXPECT_EQ(ghost.GetInChildren<PlayerHat>()->currentHat->Source().name, "Hat_Crown");

  // One impossible count spoils the whole file: the strokes are dropped and the ghost does not
  // start, though its track is unchanged.
  file.Save(ghost_key::Hits(), std::vector{-100, 4});
  Start(typeOfRecord::OnlineMap);
  EXPECT_TRUE(Manager().hitsEnemy.empty());
  EXPECT_FALSE(Manager().currentHighscoreBall->Get<highscoreBall>()->started);
}

TEST_F(Match, AHatThatTheCatalogueHasLostIsNoHat) {
  game.Game();
  // Written before the match starts, so the hat is already missing from the catalogue when the
  // ball is dressed.
  ProfileSaveFile().Save(save_key::kHat, std::string("Hat_Gone"));
  Start();
  game.Run(1);
  for (const PlayerHat* hat : FindAll<PlayerHat>()) EXPECT_TRUE(hat->externPlayer);
}

TEST_F(Match, ADragThatBeginsOnTheBallAimsPrecisely) {
  Player& ball = Start();
  const OrbitRig& rig = *ball.Get<ControlCam>()->cam;
  const Vec2 onBall = Camera::Main()->ToScreen(ball.Owner().Position(), game.ScreenSize()).value();
  game.TouchDown(onBall);
  // A drag of 70 pixels turns the view by 2 degrees, or 35 pixels to the degree, and narrows the
  // field of view from 56 to 50 until the finger lifts.
  game.TouchMove(onBall - Vec2(70, 0));
  game.Run(0.3f);
  EXPECT_NEAR(rig.heading, 2, 0.01);
  EXPECT_FLOAT_EQ(rig.fieldOfView, 50);
  game.TouchUp(onBall - Vec2(70, 0));
  game.Run(0.3f);
  EXPECT_FLOAT_EQ(rig.fieldOfView, 56);
}

TEST_F(Match, WhatHidesTheBallIsSeeThroughAndThenLooksAsBefore) {
  Start();
  Object& bush = NewObject("Bush").SetPosition(Manager().Tee(0).ToWorld({0, 0.4f, -0.5f}));
  bush.Add<SphereCollider>(0.1f);
  const Color tint{0.2f, 0.9f, 0.4f, 1};
  // A reference to the renderer's own material, so the checks below see it change while the game
  // runs.
  const Material& look = bush.Add<MeshRenderer>(nullptr, Material{Shading::kGlossy, tint}).material;
  game.Run(0.5f);
  EXPECT_FLOAT_EQ(look.color.a, 0.15f);
  // Turning the view moves the camera away from behind the bush, after which shading and colour
  // must both be restored.
  AimAt(game, 90);
  game.Run(0.5f);
  EXPECT_EQ(look.shading, Shading::kGlossy);
  EXPECT_EQ(look.color, tint);
}

TEST_F(Match, TheRecordBannersTakeTurns) {
  Start();
  Manager().newHighscoreHole.Raise();
  Manager().newHighscoreMap.Raise();
  // First the hole's banner, then the map's. They are looked at 0.5, 2 and 4 s after both were
  // raised.
  const auto shown = [&] { return std::pair(game.Shows("New best on this hole!"), game.Shows("New personal best!")); };
  game.Run(0.5f);
  EXPECT_EQ(shown(), std::pair(true, false));
  game.Run(1.5f);
  EXPECT_EQ(shown(), std::pair(false, true)) << "the map's 1.8 s after the hole's, which has gone";
  game.Run(2);
  EXPECT_EQ(shown(), std::pair(false, false));

  Manager().newHighscoreMap.Raise();
  game.Run(0.5f);
  EXPECT_EQ(shown(), std::pair(false, true)) << "alone, at once";
}

TEST_F(Match, TheScoreMarksWhoLeadsAndThenWhoWon) {
  Start();
  ScoreScreen& score = *ScoreScreen::singleton;
  // The first child of a total is the mark for leading, the second the one for winning.
  const auto marks = [&](const ui::Text& total) {
    return std::pair(total.Owner().Child(0).IsActiveSelf(), total.Owner().Child(1).IsActiveSelf());
  };
  struct Case {
    std::vector<int> own, enemy;
    bool finished;
    int enemyTotal;                              // Of the holes that the player has played.
    std::pair<bool, bool> ownMarks, enemyMarks;  // Leading, winner.
  };
  // The enemy's total covers just the holes that the player has finished: after one hole, {3, 1}
  // counts as 3. On a tie both sides are marked, and without an enemy neither is.
  const std::vector<Case> cases = {
      {{2}, {3, 1}, false, 3, {true, false}, {false, false}},
      {{2, 2}, {3, 1}, false, 4, {true, false}, {true, false}},
      {{2, 3}, {3, 1}, true, 4, {false, false}, {false, true}},
      {{2, 2}, {3, 1}, true, 4, {false, true}, {false, true}},
      {{2, 2}, {}, true, 0, {false, false}, {false, false}},
  };
  for (const Case& c : cases) {
    Manager().hits = c.own;
    Manager().hitsEnemy = c.enemy;
    score.finished = c.finished;
    score.UpdateScore();
    EXPECT_EQ(marks(*score.scoreTotalText), c.ownMarks) << c.own.size() << " holes, finished " << c.finished;
    EXPECT_EQ(marks(*score.scoreEnemyTotalText), c.enemyMarks) << c.own.size() << " holes, finished " << c.finished;
    EXPECT_EQ(score.scoreEnemyTotal, c.enemyTotal);
  }
}

TEST_F(Match, TheHoveringSkinLooksUpTheClimbAndNeverDipsItsNose) {
  Load("Ramp", kRamp);
  // Set during the intro, because the ball puts on its skin when it appears.
  BigManager::singleton->currentSkin = Service<Assets>().Find<const Template>("Skin_Ghost");
  Player& ball = WaitForBall(game);
  const Object& skin = *ball.Get<PlayerSkin>()->currentBall;
  ASSERT_TRUE(skin.Get<PlayerSkinHover>());
  SwingMouse(game, 5);
  int climbing = 0;
  float highest = 0;
  while (!game.RunUntil([&] { return ball.ready; }, GameHarness::kFrame)) {
    highest = std::max(highest, ball.Owner().Position().y);
    // Frames on the level or downhill do not count; the nose has to point up only while the ball
    // really climbs.
    if (ball.Body().velocity.y < 0.3f) continue;
    ++climbing;
    ASSERT_GT(skin.Forward().y, 0) << "at " << ball.Owner().Position().z;
  }
  // Makes sure that the loop saw a real climb, nearly to the top at 0.5, and did not pass for lack
  // of frames.
  EXPECT_GT(climbing, 10);
  EXPECT_GT(highest, 0.45f);
}

TEST_F(Match, BetweenHolesTheViewFliesOnToTheTeeWithoutACut) {
  Start();
  PlayHole(game);
  const CameraBrain& brain = *Camera::Main()->Get<CameraBrain>();
  Vec3 was = brain.Owner().Position();
  game.Tap("CONTINUE");
  float longestStep = 0;
  while (!game.RunUntil([] { return Manager().ball && Manager().currentCourse == 1; }, GameHarness::kFrame)) {
    // A cut would show as one large step between two frames, so the longest step is kept.
    longestStep = std::max(longestStep, glm::distance(brain.Owner().Position(), was));
    was = brain.Owner().Position();
  }
  const Player& ball = WaitForBall(game);
  // The change to the ball's own camera comes after the loop, and a jump there would be a cut too.
  longestStep = std::max(longestStep, glm::distance(brain.Owner().Position(), was));
  EXPECT_LT(longestStep, 1) << "no cut";
  EXPECT_FALSE(Manager().bahnenCams.at(1)->Owner().IsActiveSelf());
  EXPECT_EQ(brain.Current(), ball.Get<ControlCam>()->cam.Get());
}

// What of the frame the camera has made see-through, by the name of the object that it stands under.
std::vector<std::string> SeeThroughFrame() {
  std::vector<std::string> faded;
  for (const AutoTransparent* fading : FindAll<AutoTransparent>()) faded.push_back(fading->Owner().Parent()->name);
  return faded;
}

TEST_F(Match, TheWallOfAHigherFloorBetweenTheCameraAndTheBallIsSeenThroughPieceByPiece) {
  Load("Terrace", kTerrace);
  const Player& ball = WaitForBall(game);
  game.Run(0.3f);
  EXPECT_EQ(SeeThroughFrame(), std::vector<std::string>{}) << "along the lane";

  AimAt(game, -90);
  game.Run(0.3f);
  const std::vector<std::string> faded = SeeThroughFrame();
  ASSERT_FALSE(faded.empty()) << "across the terrace";
  // Compared with a list of equal length, so that any piece from outside the frame fails.
  EXPECT_EQ(faded, std::vector<std::string>(faded.size(), "Frame"));
  for (const AutoTransparent* fading : FindAll<AutoTransparent>()) {
    const MeshRenderer& look = *fading->Get<MeshRenderer>();
    EXPECT_LT(look.material.color.a, 0.5f);
    const Vec3 middle = fading->Owner().ToWorld((look.mesh->boundsMin + look.mesh->boundsMax) / 2.f);
    // Multiplying by (1, 0, 1) drops the height, so that the distance is measured on the ground.
    EXPECT_LT(glm::distance(middle * Vec3(1, 0, 1), ball.Owner().Position() * Vec3(1, 0, 1)), 1) << "in the way";
    // The terrace is 5 units long, so a frame faded as one mesh would exceed this limit.
    EXPECT_LT(glm::length((look.mesh->boundsMax - look.mesh->boundsMin) * Vec3(1, 0, 1)), 2) << "not the whole frame";
  }

  AimAt(game, 0);
  game.Run(0.3f);
  EXPECT_EQ(SeeThroughFrame(), std::vector<std::string>{}) << "opaque again";
}

// In a second round the own ghost rolls on ahead into the cup; while its name covers the cup, the name fades.
TEST(MatchGhost, ANameThatCoversTheCupFades) {
  GameHarness game;
  game.Game();
  StartCourse(game, "FriendlyForest");
  // The first round is played to its end because it provides the ghost that rolls ahead in the
  // second.
  for (int hole = 0; hole < 6; ++hole) {
    if (hole > 0) game.Tap("CONTINUE");
    PlayHole(game);
  }
  game.Locate("COLLECT");
  StartCourse(game, "FriendlyForest");
  WaitForBall(game);

  const Object& label = FindFirst<PlayerName>()->Owner().Child(0);
  const Vec3 cup = GameManager::singleton->bahnen->Child(0).GetInChildren<TriggerFinished>()->Owner().Position();
  // Without a group the label has never been faded and counts as fully opaque.
  const auto alpha = [&] { return label.Get<ui::Group>() ? label.Get<ui::Group>()->alpha : 1.f; };
  const auto pixelsFromCup = [&] {
    const Camera& camera = *Camera::Main();
    const Vec3 middle = label.GetInChildren<ui::Text>()->Get<ui::Rect>()->WorldCenter();
    return glm::distance(*camera.ToScreen(middle, game.ScreenSize()), *camera.ToScreen(cup, game.ScreenSize()));
  };
  EXPECT_EQ(alpha(), 1);
  float faintest = 1, farthestWhenFaint = 0;
  bool clearAgain = false;
  for (int frame = 0; frame < 600; ++frame, game.Step()) {
    faintest = std::min(faintest, alpha());
    if (alpha() < 0.3f) farthestWhenFaint = std::max(farthestWhenFaint, pixelsFromCup());
    // Stays true once set. It requires that the name was faint earlier, so being opaque at the
    // beginning is not enough.
    clearAgain |= faintest < 0.3f && alpha() == 1 && label.IsActiveSelf();
  }
  EXPECT_LT(faintest, 0.3f) << "the name passed over the cup";
  // Measured in pixels from the middle of the name to the cup, at the farthest frame in which it
  // was faint.
  EXPECT_LT(farthestWhenFaint, 60) << "it fades only over the cup";
  EXPECT_TRUE(clearAgain) << "and comes back once it has passed";
}

// Looking across the lane at a ball against its far rail: neither the rail under the view nor the one beyond the ball
// hides it.
TEST_F(Match, RailsThatHideNothingStayAsTheyAre) {
  Load("Rail", kAgainstTheRail);
  WaitForBall(game);
  AimAt(game, 90);
  game.Run(0.3f);
  EXPECT_EQ(SeeThroughFrame(), std::vector<std::string>{});
}

TEST_F(Match, AfterTheShipThrowsTheBallAshoreTheSwingWaitsForItToRest) {
  Load("Harbour", kHarbour);
  Player& ball = WaitForBall(game);
  SwingMouse(game, 3);
  game.WaitFor("the ship to sail", [&] { return ball.IsAboard(); });
  game.WaitFor("the crash", [&] { return !ball.IsAboard(); });
  // Adds one for each frame in which the button could be tapped before the ball was ready.
  int shownInFlight = 0;
  while (!game.RunUntil([&] { return ball.ready; }, GameHarness::kFrame)) shownInFlight += game.CanTap("Button Shoot");
  EXPECT_EQ(shownInFlight, 0);
  EXPECT_GT(ball.Owner().Position().z - Manager().Tee(0).Position().z, 5) << "ashore";
  // The button follows the ball's state one frame later.
  game.Step();
  EXPECT_TRUE(game.CanTap("Button Shoot"));
}

// Between every two holes the view passes through nothing solid, and it sees the next tee, not hidden by the land,
// for most of the flight.
TEST_F(Match, OnTheWayToTheNextHoleTheViewFliesClearAndKeepsItsTeeInSight) {
  game.Game();
  StartCourse(game, "FriendlyForest");
  constexpr QueryFilter kSolid{};
  for (int next = 1; next < 6; ++next) {
    SCOPED_TRACE(next);
    WaitForBall(game);
    PlayHole(game);
    game.Tap("CONTINUE");
    // Slightly above the ground, so that the tee's own floor does not hide the point.
    const Vec3 tee = Manager().Tee(next).Position() + kUp * 0.1f;
    Vec3 was = Camera::Main()->Owner().Position();
    int frames = 0, inSight = 0;
    while (!game.RunUntil([next] { return Manager().ball && Manager().currentCourse == next; }, GameHarness::kFrame)) {
      const Vec3 at = Camera::Main()->Owner().Position();
      // The ray covers the path flown since the last frame, so even a thin wall between two
      // positions is found.
      const auto crossed = Service<Physics>().Raycast(was, at - was, glm::distance(at, was), kSolid);
      // A camera that stands still gives a ray without a direction, whose result is ignored. The
      // text after the check is evaluated only on failure, when there is a hit to name.
      EXPECT_FALSE(crossed && glm::distance(at, was) > 1e-4f)
          << "through " << crossed->collider->Owner().name << " after " << frames << " frames";
      was = at;
      const std::optional<Vec2> seen = Camera::Main()->ToScreen(tee, game.ScreenSize());
      const bool onScreen =
          seen && glm::all(glm::greaterThan(*seen, Vec2(0))) && glm::all(glm::lessThan(*seen, game.ScreenSize()));
      // Stops 0.05 short of the point, so that what lies right at the tee does not count as cover.
      const auto cover = Service<Physics>().Raycast(at, tee - at, glm::distance(at, tee) - 0.05f, kSolid);
      // Trees and other objects may pass in front; just the ground counts as hiding the tee.
      inSight += onScreen && !(cover && cover->collider->Owner().name == "Ground");
      ++frames;
    }
    // A flight of a few frames would make the share of 80 percent below meaningless.
    EXPECT_GT(frames, 60);
    EXPECT_GT(inSight, frames * 0.8) << inSight << " of " << frames << " frames";
  }
}

}  // namespace
}  // namespace pg
