#pragma once

#include "engine/animation/animator.h"
#include "engine/core/singleton.h"
#include "game/play/tutorial/tutorial_common.h"

namespace pg {

class GameManager;

// Leads through the three-hole tutorial: alone, against a ghost, by ship. It opens one popup after the other and waits
// for each step's flag. Its object also carries the opener of those popups.
class TutorialManager : public Component {
 public:
  static inline Singleton<TutorialManager> singleton;

  // Set by the scene. The manager and the intro wait, inactive, for the first popup's button.
  Ref<Object> manager, pregame;
  Template startedPopups, changedGraphicSettings, camControlsPopups, preciseAimPopups, scoutedPopups;
  Template startedShootingPopups, finishedCoursePopups, playedAgainstGhostPopups, driveBoatPopups;
  Template driveBoatInstructionsPopups, tutorialFinishedPoup, gdprConsentPopup, assetsNotLoadedPopup;
  Ref<Object> tutorialVideo;                      // It and its first child have video players.
  AnimatorControllerPtr animIdle, animAttention;  // For the shoot and scout buttons.
  ChestPtr rewardChest;

  bool started = false, framesTested = false, camControls = false, preciseAim = false, scouted = false;
  bool startedShooting = false, shot = false, finishedCourse = false, playedAgainstGhost = false;
  bool driveBoatInstructions = false, droveBoat = false;
  bool gdprConsentDone = false;

  // Takes the place of the popup before it.
  void OpenLesson(const Template& popup, bool showPopup = true);
  void CloseCurrentLesson() const;
  void ShowPrivacyCompliance() { OpenLesson(gdprConsentPopup); }
  void AssetsNotLoaded() { OpenLesson(assetsNotLoadedPopup); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Routine RunSteps();
  Routine StartAlone();
  Routine TeachCamera();
  Routine TeachSwing();
  Routine PlayHoles();

  void WatchPreciseAim();
  void WatchShot();
  GameManager& Match() const;
  void ShowControls(bool shown) const;
  void Animate(std::string_view button, AnimatorControllerPtr controller) const;

  bool preciseStarted = false;
  bool shootingStarted = false;
  FrameRateTest frameRate;
};

}  // namespace pg
