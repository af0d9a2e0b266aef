/*
 * Turns taps on the tutorial popups into flags on the tutorial's driver or into calls on the
 * match. The driver's steps wait for those flags, so the reporting handlers leave the next step to
 * it. The handlers that go on to another hole or to the rewards act on `GameManager` directly.
 */
#include "game/play/tutorial/tour_popups.h"

#include "engine/core/save_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/popup.h"
#include "game/play/game_manager.h"
#include "game/play/tutorial/tour_driver.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

using Step = bool TutorialManager::*;

void Report(Step step) {
  if (TutorialManager* driver = TutorialManager::singleton) driver->*step = true;
}

// The flag is set half a second after the tap and just before the popup closes, both in one
// callback.
void ReportAndClose(Component& popup, Step step) {
  popup.CallAfter("ReportAndClose", 0.5f, [&popup, step] {
    Report(step);
    popup.Get<ui::Popup>()->Close();
  });
}

}  // namespace

void TutorialPopups::StartTutorial() { Report(&TutorialManager::started); }
void TutorialPopups::ControlCams() { ReportAndClose(*this, &TutorialManager::camControls); }
void TutorialPopups::PreciseAim() { ReportAndClose(*this, &TutorialManager::preciseAim); }
void TutorialPopups::BoatInstructions() { Report(&TutorialManager::driveBoatInstructions); }
void TutorialPopups::GraphicChanged() { Report(&TutorialManager::framesTested); }

void TutorialPopups::ShowGameplayCanvas() { GameManager::singleton->gameplayCanvas->SetActive(true); }
void TutorialPopups::StartShooting() { GameManager::singleton->StartShooting(); }

void TutorialPopups::NextMap() {
  ++GameManager::singleton->currentCourse;
  GameManager::singleton->FlyToNextHole();
}

void TutorialPopups::CheckPrivacyConsent() {
  if (ProfileSaveFile().Has(save_key::kConsent)) {
    ShowGameplayCanvas();
    NextMap();
  } else if (TutorialManager::singleton) {
    TutorialManager::singleton->ShowPrivacyCompliance();
  }
}

void TutorialPopups::FinishedTutorial() {
  // No second tap while the content loads.
  Owner().GetOrAdd<ui::Group>().interactable = false;
  // Both outcomes close this popup first. `AssetsNotLoaded` is virtual, so a derived class can
  // report the failure without this tutorial's driver.
  CheckRewardContent(*this, [this](bool loaded) {
    Get<ui::Popup>()->Close();
    loaded ? GameManager::singleton->ShowMatchEvents() : AssetsNotLoaded();
  });
}

void TutorialPopups::AssetsNotLoaded() { TutorialManager::singleton->AssetsNotLoaded(); }

}  // namespace pg
