#pragma once

#include "engine/core/component.h"
#include "engine/ui/back_key.h"

namespace pg::ui {
class Popup;
}

namespace pg {

// What the buttons of a match are bound to. It finds the manager anew each time, since a mode may replace it.
class CanvasGameplay : public Component {
 public:
  void Shoot();
  void Scout();
  void RotateCam(float rotate);
  void PauseGame(bool pause);
  void ContinueToNextCourse();
  void FinishMatch();
  void SwitchTimescale();
  void SkipReplay();
};

// The banners that slide in from the top for a new record.
class IngamePopup : public Component {
 public:
  Ref<Object> newHoleHighscore;
  Ref<Object> newMapHighscore;
  bool popupOpen = false;
  bool test = false;  // Set it to try both.

  void IngamePopupHoleHighscore();
  void IngamePopupMapHighscore();

 private:
  void OnStart() override;
  void OnUpdate() override;

  Routine Show(Ref<Object> popup, float delay);
};

// The menu during a match.
class PopupGameMenu : public Component {
 public:
  Ref<Object> restartButton;
  Ref<Object> leaveButton;

  void RestartGame();

 private:
  void OnStart() override;
};

// Asks before the window closes on a match in which something is at stake. A second close request does not wait.
class LeaveQuestionOnClose : public ui::CloseRequestHandler {
 public:
  Template question;  // Reads `GameManager::WarningBeforeLeaving`.

  bool OnCloseRequest() override;

 private:
  Ref<ui::Popup> asked;
};

}  // namespace pg
