#pragma once

#include <functional>

#include "game/play/tutorial/lesson_driver.h"
#include "support/game_harness.h"

namespace pg {

// How many granted chests the current game has saved for opening.
int WaitingChests();

// Does what the tutorials ask, by touches and swings. Each step begins where the one before it ended.
class Pupil {
 public:
  explicit Pupil(GameHarness& game) : game(game) {}

  // Called wherever there is something new to see, with a name for it.
  std::function<void(const std::string& sight)> look = [](const std::string&) {};

  // The lesson tutorial, from an empty data folder.
  void BeWelcomed();
  void AimAtTheArrow();
  void SwingForTheFirstTime(float draw);  // 0 to 1.
  void AimAtTheCup();
  void SeeTheResult();
  // All of the above with ordinary swings, up to the result's button.
  void TakeAllLessons();
  // One attempt at whatever the present lesson asks, from any state.
  void DoAsAsked();

  // The three-hole tutorial, from its first popup.
  void LearnTheCamera();
  void PlayAlone();
  void PlayTheGhost();  // From its tee.
  void Sail();          // Up to the last popup's button.

  void WaitForLesson(tutorialLesson lesson);
  // A whole stroke with the mouse, until the tutorial has judged it.
  void Putt(float draw);
  void DragDown(float draw);
  void LetGo();
  Vec2 BallOnScreen() const;
  float DegreesToTheCup() const;  // Positive to the right.

 private:
  void DragLeft(Vec2 from, float pixels);
  void FineTune();

  GameHarness& game;
  Vec2 finger{0};
};

}  // namespace pg
