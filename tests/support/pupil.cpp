/*
 * Plays both tutorials as a player would, by touches, swings and a key. Each step waits for a
 * text, button or lesson, reports the sight through `look` and then does what is asked, so the
 * steps only work in order: for the lessons that of TakeAllLessons, for the three holes
 * LearnTheCamera, PlayAlone, PlayTheGhost and Sail. Drags share `finger`, the last point touched,
 * so that LetGo lifts where the drag ended.
 */
#include "support/pupil.h"

#include "engine/camera/camera.h"
#include "engine/core/save_store.h"
#include "game/play/control_cam.h"
#include "game/play/game_manager.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "game/profile/save_keys.h"
#include "support/golfer.h"

namespace pg {
namespace {

using Lesson = tutorialLesson;

constexpr float kOrdinaryDraw = 0.45f;
constexpr float kStep = 8;  // Pixels that a drag moves in a frame.
constexpr Vec2 kOpenSpot{470, 600};

TutorialManager1& Driver() { return *TutorialManager1::singleton; }
Player& Ball() { return *GameManager::singleton->ball; }

}  // namespace

int WaitingChests() {
  const SaveFile profile = ProfileSaveFile();
  const auto further = profile.Load<std::vector<std::string>>(save_key::kFurtherFreeChests);
  // The first chest has a key of its own and the others are in a list: a first one and two further
  // give 3. Without the first key the count is 0, whatever the list holds.
  return profile.Has(save_key::kFreeChest) ? 1 + static_cast<int>(further.size()) : 0;
}

void Pupil::WaitForLesson(Lesson lesson) {
  // The driver may not exist yet when the wait begins, so the singleton is tested before its
  // lesson is read.
  game.WaitFor(fmt::format("lesson {}", static_cast<int>(lesson)),
               [&] { return TutorialManager1::singleton && Driver().currentLesson == lesson; });
}

void Pupil::DragLeft(Vec2 from, float pixels) {
  // Moves in whole steps of 8 pixels: 400 pixels take 50 moves, while 100 take 13 and end 4 pixels
  // further.
  game.TouchDown(finger = from);
  while (from.x - finger.x < pixels) game.TouchMove(finger -= Vec2(kStep, 0));
  LetGo();
}

void Pupil::DragDown(float draw) {
  game.TouchDown(kOpenSpot);
  // Down is a smaller y here. The length is a share of the screen's portrait height, so the same
  // `draw` means the same swing on any screen. The finger stays down until LetGo.
  game.TouchMove(finger = kOpenSpot - Vec2(0, draw * SimulatedPhone::kFullDrag * PortraitHeight(game.ScreenSize())));
}

void Pupil::LetGo() { game.TouchUp(finger); }

void Pupil::Putt(float draw) {
  if (!Ball().shooting) game.Tap(kShootButtonName);
  DragDown(draw);
  LetGo();
  // Before the stroke the ball is at rest too, so waiting for rest at once could end before it has
  // moved.
  game.WaitFor("the club to meet the ball", [] { return !Ball().ready; });
  WaitForRest(game);
}

Vec2 Pupil::BallOnScreen() const { return *Camera::Main()->ToScreen(Ball().Owner().Position(), game.ScreenSize()); }

float Pupil::DegreesToTheCup() const {
  return DeltaAngle(PlayerCamera()->cam->heading, PlayerCamera()->BearingOf(Driver().aimPreciseTarget->Position()));
}

void Pupil::FineTune() {
  game.TouchDown(finger = BallOnScreen());
  // The cup's angle is read afresh for each move, and the finger goes the opposite way: with the
  // cup 3 degrees to the right, x shrinks by 8. It stops within half a degree or after 30 moves,
  // which is 240 pixels.
  for (int step = 0; step < 30 && std::abs(DegreesToTheCup()) > 0.5f; ++step) {
    game.TouchMove(finger -= Vec2(std::copysign(kStep, DegreesToTheCup()), 0));
  }
  LetGo();
}

void Pupil::BeWelcomed() {
  // The button need not appear; after 0.4 seconds without it the welcome goes on.
  if (game.RunUntil([&] { return game.CanTap("Accept"); }, 0.4f)) game.Tap("Accept");
  WaitForLesson(Lesson::intro);
  game.Run(1.6f);
  look("01_intro");
  game.Locate("LET'S GO");
  game.Run(0.5f);
  look("02_welcome");
  game.Tap("LET'S GO");
}

void Pupil::AimAtTheArrow() {
  game.WaitForText("Aim at the arrow");
  game.Run(0.8f);
  look("03_aim");
  DragLeft(kOpenSpot, 400);
  game.Run(0.1f);
  look("03_aim_done");
  WaitForLesson(Lesson::holdPhone);
  game.Locate(kShootButtonName);
  look("04_hold");
}

void Pupil::SwingForTheFirstTime(float draw) {
  game.Tap(kShootButtonName);
  WaitForLesson(Lesson::pointDown);
  game.Run(0.7f);
  // The finger is held through the next lesson as well, since only LetGo makes the swing.
  DragDown(draw);
  game.Run(0.3f);
  look("05_point_down");
  WaitForLesson(Lesson::swingUp);
  game.Run(0.6f);
  look("06_swing_up");
  LetGo();
  WaitForLesson(Lesson::waitforStopping);
  game.Run(0.9f);
  look("07_rolling");
  WaitForRest(game);
}

void Pupil::AimAtTheCup() {
  WaitForLesson(Lesson::aimRough);
  game.Run(0.8f);
  look("08_aim_rough");
  // The driver decides when the rough aim is good enough. Four drags are the limit, and the wait
  // below then shows whether they were enough.
  for (int drag = 0; drag < 4 && !Driver().aimRough; ++drag) DragLeft(kOpenSpot, 400);
  WaitForLesson(Lesson::aimPrecise);
  game.Run(0.8f);
  look("09_aim_precise");
  // One fine drag covers 240 pixels at most, so a larger error takes another, begun at the ball
  // again.
  for (int drag = 0; drag < 3 && std::abs(DegreesToTheCup()) > 0.5f; ++drag) FineTune();
  WaitForLesson(Lesson::waitForFinish);
  game.Run(0.6f);
  look("10_finish");
}

void Pupil::SeeTheResult() {
  game.WaitForText("needs one more");
  game.Run(1);
  look("11_coach");
  WaitForLesson(Lesson::finished);
  game.Run(0.5f);
  look("11_finished");
}

void Pupil::TakeAllLessons() {
  BeWelcomed();
  AimAtTheArrow();
  SwingForTheFirstTime(kOrdinaryDraw);
  AimAtTheCup();
  Putt(kOrdinaryDraw);
  SeeTheResult();
}

// Chooses the gesture by the present lesson: a long drag for rough aiming, a fine one for precise
// aiming, otherwise a swing if the ball can be shot. It does not check that the lesson accepted
// the attempt.
void Pupil::DoAsAsked() {
  const Lesson lesson = Driver().currentLesson;
  if (lesson == Lesson::aim || lesson == Lesson::aimRough) {
    DragLeft(kOpenSpot, 440);
  } else if (lesson == Lesson::aimPrecise) {
    FineTune();
  } else if (Ball().shooting || game.CanTap(kShootButtonName)) {
    if (!Ball().shooting) game.Tap(kShootButtonName);
    DragDown(kOrdinaryDraw);
    game.Run(1);
    LetGo();
    game.Run(0.5f);
  }
  // The pointer is tested first because Ball() dereferences it, and the ball may be gone by now.
  game.RunUntil([] { return !GameManager::singleton->ball || Ball().ready; });
  game.Step();
}

void Pupil::LearnTheCamera() {
  game.Locate("START");
  game.Run(0.5f);
  look("01_start");
  game.Tap("START");
  game.WaitForText("look round");
  game.Run(0.8f);
  look("02_camera");
  game.Tap("rotate_right");

  game.WaitForText("aim precisely");
  game.Run(0.8f);
  look("03_precise");
  // Starts on the ball, as FineTune does, where the drags for rough aiming start at the open spot.
  DragLeft(BallOnScreen(), 100);

  game.Tap(kScoutButtonName);
  game.Run(0.6f);
  look("04_scout");
  game.Tap(kScoutButtonName);
}

void Pupil::PlayAlone() {
  game.WaitForText("Aim down the lane");
  AimAt(game, 0);
  game.Run(0.4f);
  look("05_shoot");
  game.Tap(kShootButtonName);
  game.Run(2.25f);
  look("06_video");
  game.Tap("MY TURN");
  Putt(0.35f);
  game.WaitForText("into the cup");
  game.Run(0.4f);
  look("07_hole_out");
  PlayHole(game);
  game.Locate("NEXT HOLE");
  game.Run(0.3f);
  look("08_next");
  game.Tap("NEXT HOLE");
}

void Pupil::PlayTheGhost() {
  game.Step(2);
  WaitForBall(game);
  // The ghost counts as under way once it is more than 1 from its local origin.
  game.WaitFor("the ghost to set off",
               [] { return glm::length(GameManager::singleton->currentHighscoreBall->LocalPosition()) > 1; });
  look("09_ghost");
  PlayHole(game);
  game.Locate("ALL ABOARD");
  game.Run(0.3f);
  look("10_aboard");
  game.Tap("ALL ABOARD");
}

void Pupil::Sail() {
  const auto sailing = [] { return Ball().IsAboard(); };
  WaitForBall(game);
  look("11_pier");
  SwingMouse(game, 2.6f);
  // The key press below is meant for the ship, so the ball must be aboard first.
  game.WaitFor("the ship to sail", sailing);
  game.Run(1.8f);
  look("12_ship");
  game.Press(Key::Right, 0.25f);
  WaitForRest(game);
  // The voyage may already have ended in the cup, and then there is no hole left to play.
  if (!Ball().inCup) PlayHole(game);
  game.Locate("COLLECT");
  game.Run(0.3f);
  look("13_complete");
}

}  // namespace pg
