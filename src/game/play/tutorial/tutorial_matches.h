#pragma once

#include "game/play/game_manager.h"

// The match managers of the two tutorials. Neither keeps records, writes ghosts or uploads anything.
namespace pg {

// Tells the three-hole tutorial's driver, where there is one, that the camera buttons have been tried.
class TutorialMatch : public GameManager {
 public:
  void RotateCam(float angle) override;
  void ScoutMap() override;

 protected:
  void OnCreate() override;

  void CountHole();
};

// The match of the three-hole tutorial.
class GameManagerTutorial : public TutorialMatch {
 public:
  void StartShooting() override;
  void FinishedCourse() override;
};

// The match of the lesson tutorial: one hole, against a scripted ball.
class GameManagerTutorial1 : public TutorialMatch {
 public:
  static constexpr int kLessonHole = 1;

  bool startTutorial = false;  // Until it is set, `StartGame` only ends the intro.

  void StartGame() override;
  void StartShooting() override;
  void FinishedCourse() override;
  void ShowMatchEvents() override;

 private:
  void OnCreate() override;
  void SetUpGame() override;
};

}  // namespace pg
