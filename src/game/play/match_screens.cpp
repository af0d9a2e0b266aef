/*
 * Passes the match screen's buttons on to the `GameManager`, slides the highscore popups in and
 * out, and settles what the menu offers and when leaving needs a question. The two popups share
 * `popupOpen`, through which the map's waits for the hole's.
 */
#include "game/play/match_screens.h"

#include "engine/animation/tween.h"
#include "engine/ui/popup.h"
#include "game/play/game_manager.h"
#include "game/profile/big_manager.h"

namespace pg {

void CanvasGameplay::Shoot() { GameManager::singleton->StartShooting(); }
void CanvasGameplay::Scout() { GameManager::singleton->ScoutMap(); }
void CanvasGameplay::RotateCam(float rotate) { GameManager::singleton->RotateCam(rotate); }
void CanvasGameplay::PauseGame(bool pause) { GameManager::singleton->PauseGame(pause); }
void CanvasGameplay::ContinueToNextCourse() { GameManager::singleton->ContinueToNextCourse(); }
void CanvasGameplay::FinishMatch() { GameManager::singleton->ShowMatchEvents(); }
void CanvasGameplay::SkipReplay() { GameManager::singleton->FinishedCourse(); }

void CanvasGameplay::SwitchTimescale() {
  float& scale = Service<Time>().scale;
  // Any speed other than exactly 1 goes back to 1.
  scale = scale == 1 ? GameManager::singleton->SpeedUpTimeScale() : 1;
}

void IngamePopup::OnStart() {
  newHoleHighscore->SetActive(false);
  newMapHighscore->SetActive(false);
}

void IngamePopup::OnUpdate() {
  if (!test) return;
  test = false;
  IngamePopupHoleHighscore();
  IngamePopupMapHighscore();
}

void IngamePopup::IngamePopupHoleHighscore() {
  // Set before the routine starts, so that a map highscore reported right afterwards sees it.
  popupOpen = true;
  StartRoutine(Show(newHoleHighscore, 0));
}

// The hole's popup begins to leave after 1.5 seconds and is gone at 1.9, so a start at 1.8 just
// follows it.
void IngamePopup::IngamePopupMapHighscore() { StartRoutine(Show(newMapHighscore, popupOpen ? 1.8f : 0)); }

Routine IngamePopup::Show(Ref<Object> popup, float delay) {
  constexpr float kHiddenY = 150;
  // Within the room at the top that screens leave for the level bar, clear of their titles.
  constexpr float kShownY = -80;
  co_await Wait(delay);
  // An exit still under way from an earlier showing would pull the popup up again and switch it
  // off.
  CancelTweens(*popup);
  popup->SetActive(true);
  popup->SetLocalPosition({0, kHiddenY, 0});
  TweenMoveLocalY(*popup, kShownY, 0.4f).Eased(Ease::OutBack);
  co_await Wait(1.5f);
  popupOpen = false;
  // The callback holds its own copy of `popup`, since the routine ends before the tween does.
  TweenMoveLocalY(*popup, kHiddenY, 0.4f).Eased(Ease::InBack).OnComplete([popup] { popup->SetActive(false); });
}

void PopupGameMenu::OnStart() {
  const gameMode mode = BigManager::singleton->currentGameMode;
  if (mode == gameMode::QuickPlay || mode == gameMode::Royale || mode == gameMode::AsyncClassic)
    restartButton->Destroy();
}

void PopupGameMenu::RestartGame() { GameManager::singleton->Restart(); }

bool LeaveQuestionOnClose::OnCloseRequest() {
  const GameManager* match = GameManager::singleton;
  if (!match || !match->WarningBeforeLeaving()) return false;
  // While the question is open, a further request does not open a second one.
  if (asked && !asked->IsClosing()) return false;
  asked = ui::OpenPopup(question);
  return true;
}

}  // namespace pg
