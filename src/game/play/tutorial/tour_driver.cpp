/*
 * Runs the longer tutorial on top of a real match, as one coroutine that opens a popup for a step
 * and waits for that step's flag. Some flags are set from outside; preciseAim and shot are worked
 * out in OnUpdate by watching the camera and the ball. Until preciseAim is true, the shoot and
 * scout buttons are kept hidden and new popups hide the controls, so TeachCamera and TeachSwing
 * depend on that flag for what the player can press.
 */
#include "game/play/tutorial/tour_driver.h"

#include "backend/client/client.h"
#include "engine/ui/popup.h"
#include "game/play/control_cam.h"
#include "game/play/game_manager.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "game/profile/big_manager.h"
#include "game/profile/quality_manager.h"

namespace pg {
namespace {

// Takes a pointer so that the member itself is read at each test. A flag that is already true does
// not hold the routine up.
Routine Until(const bool* flag) {
  co_await WaitUntil([&flag] { return *flag; });
}

}  // namespace

void TutorialManager::OnCreate() {
  singleton = this;
  Service<backend::Client>().CheckDependencies();
}

void TutorialManager::OnStart() {
  // Stays set until TeachCamera clears it, or OnDestroy if the player leaves before that.
  BigManager::singleton->skipIntro = true;
  StartRoutine(RunSteps());
  frameRate.testFrames = true;
  // Both videos are prepared now, well before TeachSwing shows them.
  tutorialVideo->Get<VideoPlayer>()->Prepare();
  tutorialVideo->Child(0).Get<VideoPlayer>()->Prepare();
}

// For a player who leaves early: the next match has its intro again.
void TutorialManager::OnDestroy() {
  if (BigManager::singleton) BigManager::singleton->skipIntro = false;
}

void TutorialManager::OnUpdate() {
  // Repeated each frame, so that a button shown by other code in the match disappears again.
  if (GameManager::singleton && !preciseAim) {
    Match().ShowShootButton(false);
    Match().ShowScoutButton(false);
    // Before camControls is done, precise aiming does not count towards the next step.
    if (camControls) WatchPreciseAim();
  }
  if (startedShooting && !shot) WatchShot();
  frameRate.SaveFrames();
}

// Entering precise aiming and leaving it again completes that step.
void TutorialManager::WatchPreciseAim() {
  const ControlCam* camera = PlayerCamera();
  if (camera && camera->precise) {
    preciseStarted = true;
  } else if (preciseStarted) {
    CloseCurrentLesson();
    preciseAim = true;
  }
}

// A shot counts once the ball has left the ready state and come back to it.
void TutorialManager::WatchShot() {
  const Player* ball = Match().ball;
  if (!ball) return;
  // With ready going true, false, true over three frames, shootingStarted becomes true in the
  // second and shot in the third. A ball that has not moved yet is therefore not mistaken for one
  // that has stopped.
  shot = shootingStarted && ball->ready;
  shootingStarted |= !ball->ready;
}

Routine TutorialManager::RunSteps() {
  started = false;
  OpenLesson(startedPopups);
  co_await Until(&started);
  co_await StartAlone();

  if (frameRate.CheckFpsGood()) {
    // A good result completes the step here; after a poor one the routine waits below until the
    // flag is set elsewhere.
    framesTested = true;
  } else {
    SetQualityLevel(0);
    OpenLesson(changedGraphicSettings);
  }
  co_await Until(&framesTested);

  co_await TeachCamera();
  co_await TeachSwing();
  co_await PlayHoles();
}

Routine TutorialManager::StartAlone() {
  manager->SetActive(true);
  pregame->SetActive(true);
  ShowControls(false);
  co_await EndOfFrame();
  // The highscore ball appears some time after the manager is activated, and it can be removed
  // only once it exists.
  co_await WaitUntil([this] { return Match().currentHighscoreBall.Get() != nullptr; });

  Match().currentHighscoreBall->Destroy();
  if (Object* nameTag = FindObject("PlayerName(Clone)")) nameTag->Destroy();
  Match().ShowScoutButton(false);
  Match().ShowTurnButtons(true);
  co_await Wait(0.3f);
}

Routine TutorialManager::TeachCamera() {
  OpenLesson(camControlsPopups);
  LogTutorialEvent("tutorial_framesTested");
  co_await Until(&camControls);

  OpenLesson(preciseAimPopups);
  ShowControls(false);
  // Clearing preciseAim makes OnUpdate watch for the step; if it were still true, the wait below
  // would end at once.
  BigManager::singleton->skipIntro = preciseAim = false;
  LogTutorialEvent("tutorial_CamControlsBasic");
  co_await Until(&preciseAim);

  // With preciseAim now true, OpenLesson no longer hides the controls, so they stay visible beside
  // the popup.
  ShowControls(true);
  Animate(kScoutButtonName, animAttention);
  Match().ShowScoutButton(true);
  OpenLesson(scoutedPopups);
  LogTutorialEvent("tutorial_CamControlsAim");
  co_await Until(&scouted);

  CloseCurrentLesson();
  Animate(kScoutButtonName, animIdle);
  co_await Wait(0.7f);
}

Routine TutorialManager::TeachSwing() {
  Animate(kShootButtonName, animAttention);
  Match().ShowShootButton(true);
  OpenLesson(startedShootingPopups);
  Service<backend::Client>().LogEvent("tutorial_CamControlsScout");
  co_await Until(&startedShooting);

  Animate(kShootButtonName, animIdle);
  // The press that completed this step has begun a stroke, which is called off before the video is
  // shown.
  Match().ball->StopShooting();
  ShowControls(false);
  tutorialVideo->SetActive(true);
  LogTutorialEvent("tutorial_TutorialVideoStarted");
  // A ball that goes straight into the cup may finish the course without becoming ready again, so
  // either event ends the wait.
  co_await WaitUntil([this] { return shot || finishedCourse; });

  LogTutorialEvent("tutorial_firstShot");
  CloseCurrentLesson();
}

Routine TutorialManager::PlayHoles() {
  // inCup is set as the ball drops, before the course is reported finished, so a ball already
  // holed needs no popup telling the player to finish.
  if (!finishedCourse && !Match().ball->inCup) OpenLesson(finishedCoursePopups);
  co_await Until(&finishedCourse);

  LogTutorialEvent("tutorial_finishedFirstCourse");
  OpenLesson(playedAgainstGhostPopups);
  co_await Until(&playedAgainstGhost);

  OpenLesson(driveBoatPopups);
  LogTutorialEvent("tutorial_finishedSecondCourse");
  co_await Until(&driveBoatInstructions);

  OpenLesson(driveBoatInstructionsPopups);
  co_await Until(&droveBoat);

  ShowControls(false);
  OpenLesson(tutorialFinishedPoup);
  LogTutorialEvent("tutorial_finishedThirdCourse");
}

void TutorialManager::OpenLesson(const Template& popup, bool showPopup) {
  if (!showPopup) return;
  // The opener keeps track of one current popup, so the old one is closed before it is replaced.
  CloseCurrentLesson();
  auto& opener = *Get<ui::PopupOpener>();
  opener.popupTemplate = popup;
  opener.OpenPopup();
  if (!preciseAim && GameManager::singleton) ShowControls(false);
}

void TutorialManager::CloseCurrentLesson() const {
  if (ui::Popup* popup = Get<ui::PopupOpener>()->currentPopup) popup->Close();
}

GameManager& TutorialManager::Match() const { return *manager->Get<GameManager>(); }

void TutorialManager::ShowControls(bool shown) const { Match().gameplayCanvas->SetActive(shown); }

void TutorialManager::Animate(std::string_view button, AnimatorControllerPtr controller) const {
  // The name must match a child of the canvas that has an Animator, as neither lookup is checked.
  Match().gameplayCanvas->FindChild(button)->Get<Animator>()->SetController(std::move(controller));
}

}  // namespace pg
