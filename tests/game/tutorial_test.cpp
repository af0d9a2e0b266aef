/*
 * Plays the tutorial through a pupil that carries out each lesson by touch, key or motion input,
 * while the tests interrupt it, slow it down or look in at chosen moments. Tests without a sign-in
 * take the lessons of a first start; those that sign in play the three holes opened from the menu.
 * The pupil calls its `look` function with the name of each sight, so a test that wants to act in
 * the middle sets it before the lessons begin.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/random.h"
#include "engine/core/save_store.h"
#include "engine/render/effects.h"
#include "engine/ui/text.h"
#include "game/play/control_cam.h"
#include "game/play/game_manager.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "game/play/trigger_finished.h"
#include "game/profile/save_keys.h"
#include "support/golfer.h"
#include "support/pupil.h"
#include "support/sign_in.h"

namespace pg {
namespace {

using Lesson = tutorialLesson;

// Fetched at each call, as a restart makes a new driver. It may be used only while the tutorial is
// loaded.
TutorialManager1& Driver() { return *TutorialManager1::singleton; }

// The pupil keeps to this game, so `game` must be declared, and therefore built, first.
struct Tutorial : testing::Test {
  GameHarness game;
  Pupil pupil{game};

  // Frames until the next ball can be played and the view is its own, in which the swing button could be tapped.
  int SwingButtonShownInFlight() {
    const CameraBrain& brain = *Camera::Main()->Get<CameraBrain>();
    // Landed means that a ball exists and is ready, the camera has stopped blending and it is the
    // ball's own. The ball may be missing between holes, hence the first test.
    const auto landed = [&] {
      const Player* ball = GameManager::singleton->ball;
      return ball && ball->ready && !brain.IsBlending() && brain.Current() == ball->Get<ControlCam>()->cam.Get();
    };
    // The game runs one frame at a time, and each frame before landing in which the button can be
    // tapped adds one. Zero is the wanted result.
    int shown = 0;
    while (!game.RunUntil(landed, GameHarness::kFrame)) shown += game.CanTap(kShootButtonName);
    return shown;
  }

  // Enough frames at ten a second to fill the frame-rate test's window.
  void Crawl() {
    for (int frame = 0; frame < 300; ++frame) game.Game().Step(0.1f);
  }
};

TEST(TutorialSwings, AnyOrdinaryOneDoesForBothPutts) {
  // The first number is the opening swing, the second the last putt. The pairs mix a weak start
  // with a strong finish and the reverse.
  for (const auto& [first, last] : {std::pair{0.32f, 0.7f}, {0.5f, 0.3f}, {0.72f, 0.55f}}) {
    SCOPED_TRACE(first);
    GameHarness game;
    Pupil pupil(game);
    pupil.BeWelcomed();
    pupil.AimAtTheArrow();
    pupil.SwingForTheFirstTime(first);
    pupil.AimAtTheCup();
    pupil.Putt(last);
    EXPECT_TRUE(Driver().finishedMap);
  }
}

TEST_F(Tutorial, TheClubMustBeHeldWithoutABreakAndNoSwingCountsBefore) {
  pupil.BeWelcomed();
  pupil.AimAtTheArrow();
  game.Tap(kShootButtonName);
  // Three holds of 0.35 seconds come to more than a second together, but each release must start
  // the count afresh. The lesson stays where it was and the ball has not been played.
  for (int attempt = 0; attempt < 3; ++attempt) {
    pupil.DragDown(0.6f);
    game.Run(0.35f);
    pupil.LetGo();
    game.Run(0.5f);
  }
  EXPECT_EQ(Driver().currentLesson, Lesson::pointDown);
  EXPECT_TRUE(GameManager::singleton->ball->ready);

  // The same hold without a break is enough.
  game.Press(Key::Space, 1.2f);
  pupil.WaitForLesson(Lesson::waitforStopping);
}

TEST_F(Tutorial, APhoneIsPointedDownAndSwungUp) {
  game.Game();
  // A reading, even of zero, comes before the lessons, and they then speak of the phone.
  Service<Input>().FeedRotationRate({0, 0, 0});
  pupil.BeWelcomed();
  pupil.AimAtTheArrow();
  game.Tap(kShootButtonName);
  game.WaitForText("Point the phone down");
  // A negative rate turns the phone down and a positive one swings it up. The zero between them
  // holds it still while the text changes.
  Service<Input>().FeedRotationRate({-2, 0, 0});
  game.Run(0.4f);
  Service<Input>().FeedRotationRate({0, 0, 0});
  game.WaitForText("swing the phone up");
  Service<Input>().FeedRotationRate({3, 0, 0});
  pupil.WaitForLesson(Lesson::aimRough);
}

TEST_F(Tutorial, PreciseAimCountsOnlyOnceTheFingerIsLifted) {
  pupil.look = [&](const std::string& sight) {
    // The function is called for every sight, but only this one is of interest.
    if (sight != "09_aim_precise") return;
    const float heading = PlayerCamera()->cam->heading;
    game.Drag({400, 700}, {200, 700});
    EXPECT_EQ(PlayerCamera()->cam->heading, heading) << "only a drag from the ball turns the view";

    game.TouchDown(pupil.BallOnScreen());
    // Turns the degrees still missing into a distance for the finger, using the camera's speed.
    // The finger stays down, so for two seconds the aim is right and the lesson must still wait.
    game.TouchMove(pupil.BallOnScreen() - Vec2(pupil.DegreesToTheCup() * 7 / PlayerCamera()->CamSpeed, 0));
    game.Run(2);
    EXPECT_LT(std::abs(pupil.DegreesToTheCup()), 0.5f);
    EXPECT_EQ(Driver().currentLesson, Lesson::aimPrecise);
    // Lifted where it is, so the aim does not move. The pupil can then go on with the remaining
    // lessons.
    game.TouchUp(Service<Input>().Pointer());
  };
  pupil.TakeAllLessons();
}

// Between bursts of random input, the player does only what the present lesson asks.
TEST(TutorialMischief, NeverStrandsALesson) {
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    GameHarness game;
    Pupil pupil(game);
    // A fixed seed makes each run repeatable, and the trace names the seed that failed.
    Random dice(seed);
    const auto anywhere = [&] { return game.ScreenSize() * Vec2(dice.Float(0.2f, 1), dice.Float()); };
    const std::function<void()> mischief[] = {[&] {
                                                game.TapAt({game.ScreenSize().x / 2, 85});
                                              },  // Where the shoot button comes and goes.
                                              [&] { game.Drag(anywhere(), anywhere(), dice.Float(0.05f, 0.5f)); },
                                              [&] { game.Press(Key::Space, dice.Float(0, 1.5f)); },
                                              [&] {
                                                game.Press(Key::Back, 1.5f);
                                                // The key may have opened the pause menu, which
                                                // would swallow the input that follows.
                                                if (game.CanTap("Resume")) game.Tap("Resume");
                                              }};

    pupil.BeWelcomed();
    // Three random acts, then one proper step, for at most sixty rounds. The loop ends early once
    // the driver only waits for the finish.
    for (int round = 0; round < 60 && !Driver().waitForFinish; ++round) {
      // The upper bound is exclusive, so the index runs from 0 to 3.
      for (int burst = 0; burst < 3; ++burst) mischief[dice.Int(0, std::ssize(mischief))]();
      pupil.DoAsAsked();
    }
    pupil.WaitForLesson(Lesson::finished);
    EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>{});
  }
}

TEST_F(Tutorial, QuittingBeforeTheRewardsStartsAgainAndGrantsOneChest) {
  pupil.TakeAllLessons();
  // All lessons are done but nothing has been collected, so the next start must begin them again.
  // Only the second run earns the chest.
  game.Kill();
  game.Restart();
  pupil.TakeAllLessons();
  game.Tap("COLLECT");
  game.WaitForText("Your rewards");
  game.Restart();
  game.WaitForScene("MainMenu");
  EXPECT_EQ(WaitingChests(), 1);
}

TEST_F(Tutorial, TheThreeHolesAskAnOpenConsentQuestionAndCanBeTheFirstCompletion) {
  SignInAsGuest(game);
  // Signing in leaves both keys set. Without them the question is open again and this can count as
  // the first completion.
  ProfileSaveFile().Delete(save_key::kConsent);
  ProfileSaveFile().Delete(save_key::kTutorialCompleted);
  game.Tap("Tutorial");
  pupil.LearnTheCamera();
  pupil.PlayAlone();
  game.Tap("Decline");
  // Courses count from 0, so answering has led on to the second hole.
  EXPECT_EQ(GameManager::singleton->currentCourse, 1);
  pupil.PlayTheGhost();
  pupil.Sail();
  EXPECT_TRUE(ProfileSaveFile().Has(save_key::kTutorialCompleted));
  EXPECT_EQ(std::ranges::count(GameManager::singleton->matchEvents, "Tutorial finished"), 1);
  EXPECT_EQ(WaitingChests(), 1);
}

TEST_F(Tutorial, TheThreeHolesShowTheStrokesOfAHoleUntilTheNextBegins) {
  SignInAsGuest(game);
  game.Tap("Tutorial");
  std::string shown;
  pupil.look = [&](const std::string& sight) {
    // Noted while the popup is up, because the counter returns to 0 when the next hole begins.
    if (sight == "08_next") shown = GameManager::singleton->currentHitText->text;
  };
  pupil.LearnTheCamera();
  pupil.PlayAlone();
  ASSERT_FALSE(GameManager::singleton->hits.empty());
  EXPECT_EQ(shown, std::to_string(GameManager::singleton->hits.front())) << "behind the popup of the hole's end";
  WaitForBall(game);
  EXPECT_EQ(GameManager::singleton->currentHitText->text, "0");
}

TEST_F(Tutorial, TheThreeHolesShowTheSwingButtonOnlyOnceTheFlightToTheNextHasLanded) {
  SignInAsGuest(game);
  game.Tap("Tutorial");
  pupil.LearnTheCamera();
  pupil.PlayAlone();
  EXPECT_EQ(SwingButtonShownInFlight(), 0) << "to the second hole";
  EXPECT_TRUE(game.CanTap(kShootButtonName));
  pupil.PlayTheGhost();
  EXPECT_EQ(SwingButtonShownInFlight(), 0) << "to the pier";
}

TEST_F(Tutorial, TheLessonsLowerTheQualityOfASlowDevice) {
  game.Tap("Accept");
  game.Locate("LET'S GO");
  // Slow frames behind the welcome do not count; the same number after it lowers the quality.
  Crawl();
  EXPECT_EQ(Service<Graphics>().qualityLevel, 1);
  game.Tap("LET'S GO");
  Crawl();
  EXPECT_EQ(Service<Graphics>().qualityLevel, 0);
  pupil.AimAtTheArrow();
}

TEST_F(Tutorial, TheThreeHolesTellASlowDeviceAndGoOnAfterAHoleInOne) {
  SignInAsGuest(game);
  game.Tap("Tutorial");
  game.Locate("START");
  Crawl();
  game.Tap("START");
  Crawl();
  EXPECT_EQ(Service<Graphics>().qualityLevel, 0);
  // Closes the notice that the slow device gets.
  game.Tap("OK");
  game.Tap("rotate_right");
  for (const char* button : {"Skip", kScoutButtonName, kScoutButtonName, kShootButtonName, "MY TURN"}) game.Tap(button);

  // The club may already be in hand, and tapping again is then not wanted.
  if (!GameManager::singleton->ball->shooting) game.Tap(kShootButtonName);
  pupil.DragDown(0.1f);
  pupil.LetGo();
  game.WaitFor("the stroke", [] { return GameManager::singleton->currentHit == 1; });
  const Object& cup = GameManager::singleton->bahnen->Child(0).GetInChildren<TriggerFinished>()->Owner();
  // One stroke has been counted, so placing the ball on the cup makes a hole in one. The hint for
  // a second putt must then stay away.
  GameManager::singleton->ball->Owner().SetPosition(cup.Position());
  EXPECT_FALSE(game.RunUntil([&] { return game.Shows("into the cup"); }, 5));
  game.Tap("NEXT HOLE");
  pupil.PlayTheGhost();
}

TEST_F(Tutorial, MissingContentCanBeAskedForAgain) {
  pupil.TakeAllLessons();
  Driver().scoreScreen->SetActive(false);
  // Called directly to act out content that failed to load. The completion may not be saved until
  // the rewards can be shown.
  Driver().AssetsNotLoaded();
  EXPECT_FALSE(ProfileSaveFile().Has(save_key::kTutorialCompleted));
  game.Tap("Try again");
  game.WaitForText("Your rewards");
}

TEST(TutorialFrameRate, PassesFromTwentyOneOnAverageOrWithoutSamples) {
  // 12 and 30 average exactly 21 and pass, while 11.8 and 30 give 20.9 and fail. The extra
  // brackets keep the commas from splitting the macro's arguments.
  EXPECT_TRUE((FrameRateTest{.fpsValues = {12, 30}}.CheckFpsGood()));
  EXPECT_FALSE((FrameRateTest{.fpsValues = {11.8f, 30}}.CheckFpsGood()));
  EXPECT_TRUE(FrameRateTest().CheckFpsGood());
}

}  // namespace
}  // namespace pg
