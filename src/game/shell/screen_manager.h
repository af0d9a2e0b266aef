#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

class EffectsVolume;
class ScreenSkins;

// The registry of one scene's screens, overlays, popups and shared controls. What a scene does not have stays empty.
// Its object also carries a popup opener and the overlay sound.
class ScreenManager : public Component {
 public:
  static inline Singleton<ScreenManager> singleton;

  // An overlay slides in over the current screen; at most one is current.
  float exitOverlayPosY = 0;
  Ref<Object> currentOverlay;
  Ref<Object> mapInfoOverlay;

  void OpenOverlay(Object& overlay);
  void ExitOverlay(Object& overlay);
  void ToggleOverlay(Object& overlay);

  // The menu's screens are siblings, except for `bgStuff`, the 3D background.
  Ref<Object> mainMenu;
  Ref<Object> shopScreen;
  Ref<Object> openChestScreen;
  Ref<Object> asyncMatchesListScreen;
  Ref<Object> highscoreScreen;
  Ref<Object> highscoreRankingScreen;
  Ref<Object> searchPlayerScreen;
  Ref<Object> freeStuff;
  Ref<Object> bgStuff;
  Ref<ScreenSkins> skinsScreen;

  // Deactivates the screen's siblings, then activates it.
  static void ShowScreen(Object& screen);
  // The main screen with its 3D background.
  void ShowMainMenu();
  void OpenShop();
  // Loads the loader scene, which leads to the menu.
  void OpenMainMenu();

  Ref<Object> bonusSpawnpoint;
  Ref<Object> tutorialButton;
  Ref<Object> eventPackButton;
  Ref<ui::Button> buttonQuickPlay;
  Ref<EffectsVolume> globalVolume;
  std::vector<LevelPtr> levels;  // In menu order.

  // Where reward particles start when nothing on the screen is their source.
  Vec3 BonusSpawnPosition() const { return bonusSpawnpoint ? bonusSpawnpoint->Position() : Vec3(0); }
  void ButtonQuickplay();

  // Each label's parent is its badge, which is hidden at 0.
  Ref<ui::Text> currentMatchesYourTurn;
  Ref<ui::Text> currentMatchesYourTurnMenu;
  Ref<ui::Text> currentMatchesYourTurnScreen;
  Ref<ui::Text> currentFriendInvites;

  Template authenticationPopup;
  Template usernamePopup;
  Template registerPopup;
  Template downloadGhostFailed;
  Template downloadAsyncGhostFailed;
  Template showingAddFailed;
  Template uploadFailed;
  Template connectionFailed;
  Template backendUnusable;
  Template unsentProgress;  // Before signing out loses it.
  Template loadingPopupPrefab;
  Template gdprPopup;
  Template skinPreviewPopupPrefab;

  void OpenPopupAuthentication();
  void OpenPopupUsername() { OpenPopup(usernamePopup); }
  void RegisterAnonymousUser() { OpenPopupUsername(); }
  void OpenPopupRegister() { OpenPopup(registerPopup); }
  // Waits until the scene of the current map is the active one, unless the wait is cancelled first.
  void OpenPopupErrorDownloadingGhost();
  static void CancelPopupErrorDownloadingGhost();
  void OpenPopupErrorDownloadingAsyncGhost() { OpenPopup(downloadAsyncGhostFailed); }
  void OpenPopupErrorNoInternet();
  Object* openGDPRCompliance() { return OpenPopup(gdprPopup); }
  void OpenPopupErrorConnectionFailed() { OpenPopup(connectionFailed); }
  Object* OpenPopupErrorBackendUnusable() { return OpenPopup(backendUnusable); }
  void OpenPopupErrorUpload() { OpenPopup(uploadFailed); }
  void openPopupErrorShowingAdd() { OpenPopup(showingAddFailed); }
  void OpenLoading();  // Opens none while one is open.
  void OpenSkinPreview(SkinPtr skin);
  void CloseLoading();
  void CloseAllPopups();
  // The popup's object; null, with an error in the log, for a template that is not set.
  Object* OpenPopup(const Template& popup);

  // In a course.
  Ref<ui::Slider> itemActiveSlider;
  Ref<Object> shootButton;
  Ref<Object> countdownTimer;
  Ref<Object> connectionTimeout;
  Ref<Object> gameFailedScreen;
  bool shootingBlocked = false;

  void BlockShooting(bool blocking) { shootingBlocked = blocking; }

  // Measures once whether the menu can afford ambient occlusion.
  bool testFrames = false;
  std::vector<float> fpsValues;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;

  void PlayOverlaySound(float pitch);
  void CheckFrameRate();
};

}  // namespace pg
