#pragma once

#include "engine/core/component.h"

namespace pg {

// What the buttons of the three-hole tutorial's popups are bound to. Where that tutorial's driver is not in the scene,
// the handlers leave it out.
class TutorialPopups : public Component {
 public:
  void StartTutorial();
  void ControlCams();
  void PreciseAim();
  void BoatInstructions();
  void GraphicChanged();

  void ShowGameplayCanvas();
  void StartShooting();
  void NextMap();
  // Goes on to the next hole, by way of the consent question if that is still open.
  void CheckPrivacyConsent();
  void FinishedTutorial();

 private:
  virtual void AssetsNotLoaded();
};

}  // namespace pg
