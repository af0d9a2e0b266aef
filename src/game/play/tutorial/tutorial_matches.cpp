/*
 * Adapts the ordinary match to the tutorials by overriding its hooks and telling the tutorial's
 * driver what the player has done. The three-hole match sets flags on its driver, while the lesson
 * match ends lessons by name or ends the current popup. Both add the tutorial's events before they
 * save its completion, since that save decides which events are due.
 */
#include "game/play/tutorial/tutorial_matches.h"

#include "base/log.h"
#include "engine/core/save_store.h"
#include "engine/ui/text.h"
#include "game/play/control_cam.h"
#include "game/play/tutorial/lesson_driver.h"
#include "game/play/tutorial/tour_driver.h"

namespace pg {

void TutorialMatch::OnCreate() {
  LogTutorialBegin();
  GameManager::OnCreate();
}

void TutorialMatch::RotateCam(float angle) {
  GameManager::RotateCam(angle);
  // The driver is looked up again when the second is over, as it may have gone by then.
  CallAfter("CamControls", 1, [] {
    if (TutorialManager::singleton) TutorialManager::singleton->camControls = true;
  });
}

void TutorialMatch::ScoutMap() {
  GameManager::ScoutMap();
  // Read after the base call, so what counts is the state that this call leaves behind.
  if (!scout && TutorialManager::singleton) TutorialManager::singleton->scouted = true;
}

void TutorialMatch::CountHole() {
  LogInfo("Finished Course!");
  // Stores the hole's strokes and clears the counter in one go: after 4 strokes, `hits` gains a 4
  // and the next hole starts from 0.
  hits.push_back(std::exchange(currentHit, 0));
}

void GameManagerTutorial::StartShooting() {
  GameManager::StartShooting();
  TutorialManager::singleton->startedShooting = true;
}

void GameManagerTutorial::FinishedCourse() {
  CountHole();
  TutorialManager& driver = *TutorialManager::singleton;
  if (currentCourse == 0) {
    driver.finishedCourse = true;
  } else if (currentCourse == 1) {
    driver.playedAgainstGhost = true;
  } else {
    driver.droveBoat = true;
    AddTutorialMatchEvents(matchEvents);
    CompleteTutorial(driver.rewardChest);
  }
  currentPlayer->Destroy();
}

void GameManagerTutorial1::OnCreate() {
  TutorialMatch::OnCreate();
  // The welcome is given over the hole that is about to be played.
  bahnenCams.front()->SetActive(false);
  bahnenCams[kLessonHole]->SetActive(true);
}

void GameManagerTutorial1::StartGame() {
  if (!startTutorial) return TutorialManager1::singleton->FinishLesson(tutorialLesson::intro);
  currentCourse = kLessonHole;
  StartRoutine(HoleCameraSequence());
}

void GameManagerTutorial1::SetUpGame() {
  TutorialManager1& driver = *TutorialManager1::singleton;
  SpawnPlayer(Tee(currentCourse));
  CountStrokes();
  shoot.Listen(driver, &TutorialManager1::StartedShooting);  // After the count, which it overrules.
  currentCourseTimer.Restart();
  driver.currentPlayer = currentPlayer;
  PlayerCamera()->CamSpeed = 0.11f;
  PlayerCamera()->ignorePrecise = true;
}

void GameManagerTutorial1::StartShooting() {
  TutorialManager1::singleton->FinishLesson(tutorialLesson::holdPhone);
  GameManager::StartShooting();
}

void GameManagerTutorial1::FinishedCourse() {
  CountHole();
  AddTutorialMatchEvents(matchEvents);
  TutorialManager1::singleton->FinishCurrentPopup();
  gameplayCanvas->SetActive(false);
}

void GameManagerTutorial1::ShowMatchEvents() {
  // A second call finds `settlement` and neither completes nor owes again. The events were added
  // in `FinishedCourse`, before the completion is saved here.
  if (!settlement) {
    const ProfileChange change;  // The end of the lessons, their chest and what they pay are one save.
    CompleteTutorial(TutorialManager1::singleton->rewardChest);
    settlement = MatchSettlement::Owe(matchEvents);
  }
  TutorialManager1::singleton->loadingAssetsText->SetActive(false);
  GameManager::ShowMatchEvents();
}

}  // namespace pg
