/*
 * Runs the first-start tutorial as one coroutine, RunLessons, which sets up a lesson and then
 * sleeps in Await until that lesson's flag is true. Popups, aim detectors and the club target
 * raise flags through FinishLesson, which heeds just the lesson in currentLesson. Meanwhile
 * OnUpdate judges shots: StartedShooting resets the verdict, WatchShot arms the check about a
 * second later, and CheckShot lets the lesson go on or takes the shot back. Later lessons rely on
 * the camera, the player and the aim that earlier ones left behind, so their order matters.
 */
#include "game/play/tutorial/lesson_driver.h"

#include "backend/client/client.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "game/play/control_cam.h"
#include "game/play/player.h"
#include "game/play/tutorial/lesson_popups.h"
#include "game/play/tutorial/lesson_targets.h"
#include "game/play/tutorial/tutorial_matches.h"
#include "game/profile/quality_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {

using Lesson = tutorialLesson;

void TutorialManager1::OnCreate() {
  singleton = this;
  Service<backend::Client>().CheckDependencies();  // A head start for the menu's sign-in.
}

void TutorialManager1::OnStart() {
  lessonHandsAnimation->SetActive(false);
  for (const ui::Text* text : {holdHandsText, pointDownText, swingUpText, aimPreciseText}) text->SetActive(false);
  for (Object* part : {clubTargetGhost, ballTargetArea, aimRoughTarget, aimPreciseTarget, aimPreciseLesson, endZone}) {
    part->SetActive(false);
  }
  StartRoutine(RunLessons());
}

void TutorialManager1::OnUpdate() {
  frameRate.SaveFrames();
  CheckShot();
}

Routine TutorialManager1::RunLessons() {
  ShowControls(false);
  co_await Wait(0.1f);
  gmat->SetActive(true);
  co_await Await(Lesson::intro);

  // Sampling is switched on here, and TestFrameRate reads the result in the next lesson, once the
  // game has started and a camera exists.
  frameRate.testFrames = true;
  LogInfo("Lesson: Welcome");
  OpenLesson(welcomePopup);
  co_await Await(Lesson::welcome);

  co_await TeachAiming();
  co_await TeachSwinging();
  co_await TeachReachingTheArea();
  co_await TeachRoughAim();
  co_await TeachPreciseAim();
  co_await TeachHolingOut();
  co_await ShowResult();
}

Routine TutorialManager1::TeachAiming() {
  LogInfo("Lesson: Aim");
  gmat->startTutorial = true;
  gmat->StartGame();
  currentLesson = Lesson::aim;
  co_await Wait(2.1f);
  // LineUpWith and the later lessons dereference PlayerCamera() without a check, so nothing may go
  // on before there is one.
  co_await WaitUntil([] { return PlayerCamera() != nullptr; });
  TestFrameRate();
  HitEnemy("1", 2.2f);
  camAimDirection->SetActive(true);
  aimLessonTarget->SetActive(true);
  OpenLesson(aimPopup);
  co_await Await(Lesson::aim);

  LogTutorialEvent("tutorial_CamControlsBasic");
  camAimDirection->SetActive(false);
  aimLessonTarget->Get<Animator>()->SetTrigger("Exit");
  LineUpWith(*aimLessonTarget);
}

Routine TutorialManager1::TeachSwinging() {
  LogInfo("Lesson: HoldPhone");
  OpenLesson(holdPhonePopup);
  ballTargetArea->SetActive(true);
  // Set ahead of Await, so that a report arriving during the three-second wait below already
  // counts. Await then finds the flag true and does not hold the routine up.
  currentLesson = Lesson::holdPhone;
  holdHandsText->SetActive(true);
  lessonHandsAnimation->SetActive(true);
  // Already now, or a jolt of the phone in the frame of the button's press would play the ball.
  p = currentPlayer->GetInChildren<Player>();
  p->ignore = true;
  co_await Wait(3);
  LogTutorialEvent("tutorial_firstShotHold");
  ShowControls(true);
  co_await Await(Lesson::holdPhone);

  clubTargetGhost->SetActive(true);
  ShowControls(false);
  p->StartShooting();
  // The pose is copied once, just after StartShooting, as the place where the club is to be held.
  clubTargetGhost->SetPosition(p->currentClub->Position()).SetRotation(p->currentClub->Rotation());
  lessonHandsAnimation->SetBool("PointDown", true);
  holdHandsText->SetActive(false);
  pointDownText->SetActive(true);
  co_await Await(Lesson::pointDown);

  LogTutorialEvent("tutorial_firstShotPrepare");
  lessonHandsAnimation->SetBool("PointUp", true);
  pointDownText->SetActive(false);
  swingUpText->SetActive(true);
  // Held back since the start of this lesson and released only after pointDown, so that the coming
  // swing can play the ball.
  p->ignore = false;
  co_await Await(Lesson::swingUp);
}

Routine TutorialManager1::TeachReachingTheArea() {
  LogTutorialEvent("tutorial_firstShot");
  lessonHandsAnimation->SetActive(false);
  clubTargetGhost->SetActive(false);
  swingUpText->SetActive(false);
  lessonHandsAnimation->SetBool("All", true);
  // CheckShot decides how long this lasts. A shot that stops outside the area is undone and the
  // lesson stays current, so the player can try again.
  co_await Await(Lesson::waitforStopping);
}

Routine TutorialManager1::TeachRoughAim() {
  LogTutorialEvent("tutorial_targetArea");
  ballTargetArea->SetActive(false);
  lessonHandsAnimationSmall->SetActive(false);
  HitEnemy("2", 0.2f);
  ShowControls(false);
  OpenLesson(waitForFinishPoup);
  // A detector with blockCam set locks the camera on success, so it has to be freed before the
  // player can aim again.
  PlayerCamera()->active = true;
  camAimDirection->SetActive(true);
  aimRoughTarget->SetActive(true);

  // Passing near the target is enough here, and success goes straight to FinishLesson. The target
  // needs a TutorialArrow whose lesson is aimRough, or Reach refuses it.
  auto& detector = *camAimDirection->Get<TutorialLineOfSight>();
  detector.instaBlock = true;
  detector.target = aimRoughTarget;
  detector.triggerPopup = false;
  co_await Await(Lesson::aimRough);
}

Routine TutorialManager1::TeachPreciseAim() {
  LogTutorialEvent("tutorial_CamControlsAimRough");
  aimRoughTarget->SetActive(false);
  ControlCam& camera = *PlayerCamera();
  camera.CamSpeed = 0.18f;
  camera.active = camera.onlyPrecise = true;
  camera.ignorePrecise = false;

  // Now the aim must rest on an arrow with no finger down. Success goes through the popup's Done,
  // which can show a tick before the flag is raised.
  auto& detector = *camAimDirection->Get<TutorialLineOfSight>();
  detector.instaBlock = false;
  detector.triggerPopup = true;
  aimPreciseLesson->SetActive(true);
  aimPreciseLesson->Child(0).Get<Animator>()->SetBool("Right", true);
  aimPreciseText->SetActive(true);
  aimPreciseLesson->SetPosition(p->Owner().Position());
  aimPreciseTarget->SetActive(true);
  camAimDirection->SetActive(true);
  co_await Await(Lesson::aimPrecise);
}

Routine TutorialManager1::TeachHolingOut() {
  LogTutorialEvent("tutorial_CamControlsAimPrecise");
  aimPreciseTarget->SetActive(false);
  PlayerCamera()->EndPrecise();
  LineUpWith(*aimPreciseTarget);
  aimPreciseLesson->SetActive(false);
  aimPreciseText->SetActive(false);
  endZone->SetActive(true);
  ShowControls(true);
  ShowSmallHint();
  OpenLesson(finishPoup);
  co_await Await(Lesson::waitForFinish);
}

Routine TutorialManager1::ShowResult() {
  LogTutorialEvent("tutorial_inHole");
  lessonHandsAnimationSmall->SetActive(false);
  HitEnemy("3", 0.1f);
  co_await Wait(3);
  ScreenManager::singleton->OpenOverlay(*scoreScreen);
  co_await Wait(0.3f);
  Service<Audio>().Play("Match Won");
  co_await Await(Lesson::finished);
}

Routine TutorialManager1::Await(Lesson lesson) {
  currentLesson = lesson;
  // A reference to the member, not a copy, so that the condition sees a change made later from
  // outside.
  const bool& done = FlagOf(lesson);
  co_await WaitUntil([&done] { return done; });
}

// The array must list the flags in the order of the enum: swingUp has the value 5 and finds
// &swingUp at index 5. A new lesson needs an entry at the same place in both; at() throws for a
// value past the end. The array is temporary, but the returned reference is to a member and stays
// valid.
bool& TutorialManager1::FlagOf(Lesson lesson) {
  const std::array flags{&intro,           &welcome,  &aim,        &holdPhone,     &pointDown, &swingUp,
                         &waitForStopping, &aimRough, &aimPrecise, &waitForFinish, &finish};
  return *flags.at(static_cast<size_t>(lesson));
}

void TutorialManager1::FinishLesson(Lesson lesson) {
  // StartedShooting reports swingUp at every shot. During the last putt the current lesson is
  // waitForFinish, so that report changes nothing.
  if (lesson == currentLesson) FlagOf(lesson) = true;
}

void TutorialManager1::OpenLesson(const Template& popup) {
  auto& opener = *Get<ui::PopupOpener>();
  opener.popupTemplate = popup;
  opener.OpenPopup();
  // If the opener yields no popup, currentPopup keeps its former value.
  if (opener.currentPopup) currentPopup = opener.currentPopup->Owner();
}

void TutorialManager1::FinishCurrentPopup() const {
  if (currentPopup) currentPopup->Get<TutorialPopups1>()->Done();
}

void TutorialManager1::HitEnemy(const std::string& state, float time) {
  // The state completes the trigger's name: "2" with a time of 0.2 sets "Hit2" a fifth of a second
  // from now.
  CallAfter("HitEnemy", time, [this, state] { enemyBall->SetTrigger("Hit" + state); });
}

void TutorialManager1::TestFrameRate() {
  const bool good = frameRate.CheckFpsGood();
  if (!good) SetQualityLevel(0);
  LogTutorialEvent("tutorial_framesTested", good);
}

void TutorialManager1::ShowControls(bool shown) const { gmat->gameplayCanvas->SetActive(shown); }

void TutorialManager1::ShowSmallHint() const {
  lessonHandsAnimationSmall->SetActive(true);
  for (const char* name : {"PointDown", "PointUp", "All"}) lessonHandsAnimationSmall->SetBool(name, true);
}

// The aim is locked for the shot that follows, so it had better be true.
void TutorialManager1::LineUpWith(const Object& target) const {
  ControlCam& camera = *PlayerCamera();
  camera.SetCam(camera.BearingOf(target.Position()));
}

void TutorialManager1::StartedShooting() {
  FinishLesson(Lesson::swingUp);
  ShowControls(true);
  gmat->currentHit = 1;
  // A shot counts as too soft until the ball enters the target area, which turns both values
  // round.
  tooSoft = true;
  tooHard = false;
  // The old routine is stopped so that the delay runs from the newest shot.
  StopRoutine("WatchShot");
  StartRoutine("WatchShot", WatchShot());
}

// Right after the stroke the ball may still be ready and not active, which CheckShot would take
// for a shot that has ended. The check is therefore armed only after the delay.
Routine TutorialManager1::WatchShot() {
  LogInfo("Player is active? {}", p->active);
  co_await Wait(1.05f);
  LogInfo("Player is active? {}", p->active);
  startedShooting = true;
}

// A ball that was paused in its first second is not yet `active`, but neither is it ready.
void TutorialManager1::CheckShot() {
  if (!p || !startedShooting || p->active || !p->ready) return;
  if (currentLesson == Lesson::waitForFinish) {
    // Disarmed before the verdict, so that one shot is judged once; WatchShot arms it again for
    // the next.
    startedShooting = false;
    if (!finishedMap) UndoShot(textTryAgain);
  } else if (currentLesson == Lesson::waitforStopping) {
    startedShooting = false;
    // A ball that never reached the area leaves tooSoft true and gets textTooWeak. One that rolled
    // in and out again has tooSoft false and tooHard true, and gets textTooStrong.
    if (!area1Active) return UndoShot(tooSoft ? textTooWeak.Get() : tooHard ? textTooStrong.Get() : nullptr);
    // The next lessons need the ball where it lies, and the camera cannot be turned during a swing.
    p->StopShooting();
    ShowControls(false);
    FinishCurrentPopup();
  }
}

// Feedback may be null, in which case the ball is taken back without a remark.
void TutorialManager1::UndoShot(Object* feedback) {
  if (feedback) feedback->SetActive(true);
  p->KillBall();
  ShowSmallHint();
}

void TutorialManager1::FinishedTutorial() {
  scoreScreen->SetActive(false);
  loadingAssetsText->SetActive(true);
  CheckRewardContent(*this, [this](bool loaded) {
    LogTutorialEvent(loaded ? "tutorial_showMatchEvents" : "tutorial_assetsNotLoaded");
    loaded ? gmat->ShowMatchEvents() : AssetsNotLoaded();
  });
}

}  // namespace pg
