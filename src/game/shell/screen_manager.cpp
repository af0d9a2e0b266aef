/*
 * Switches a scene's screens, overlays and popups and keeps its badge counts current. Screens
 * exclude their siblings, overlays slide by tween with currentOverlay naming the one that is in,
 * and popups go through one opener on this object. After the start it may also sample frame rates:
 * OnUpdate collects them while testFrames is set, and CheckFrameRate turns their mean into a saved
 * choice about ambient occlusion.
 */
#include "game/shell/screen_manager.h"

#include "base/log.h"
#include "engine/animation/tween.h"
#include "engine/audio/event_sounds.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/render/effects.h"
#include "engine/ui/button.h"
#include "engine/ui/popup.h"
#include "engine/ui/snapshot.h"
#include "game/economy_ui/popup_skin_preview.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/badge.h"
#include "game/shell/frame_rate.h"

namespace pg {
namespace {

constexpr float kSlowestRateWithOcclusion = 23.5f;  // Frames per second.
// OpenLoading and CloseLoading find the open popup by this exact name, so it must match the name
// the opened object gets.
constexpr char kLoadingPopup[] = "LoadingPopup(Clone)";
constexpr char kAwaitCourse[] = "AwaitCourse";

}  // namespace

void ScreenManager::OnCreate() { singleton.Claim(*this); }

void ScreenManager::OnStart() {
  if (!globalVolume) return;
  const SaveFile profile = ProfileSaveFile();
  // A saved answer settles the matter: false turns occlusion off, true leaves the volume as it is.
  // Without one, measuring waits for a start at which the tutorial has been completed.
  if (const auto occlusion = profile.Find<bool>(save_key::kMenuOcclusion)) {
    if (!*occlusion) globalVolume->ambientOcclusion = false;
  } else if (profile.Has(save_key::kTutorialCompleted)) {
    // At 60 frames per second the 1.5 s give about 90 samples, fewer than RecordFrameRate keeps,
    // so the mean covers the whole span.
    testFrames = true;
    CallAfter("CheckFrameRate", 1.5f, [this] { CheckFrameRate(); });
  }
}

// Relies on OnStart having found globalVolume. A mean of 30 saves true and one of 20 saves false;
// either way later starts read the answer instead of measuring.
void ScreenManager::CheckFrameRate() {
  testFrames = false;
  const float mean = MeanFrameRate(fpsValues);
  LogInfo("Detected fps: {}", mean);
  const bool affordable = mean >= kSlowestRateWithOcclusion;
  if (!affordable) globalVolume->ambientOcclusion = false;
  ProfileSaveFile().Save(save_key::kMenuOcclusion, affordable);
}

void ScreenManager::OnPhysicsStep() {
  const BigManager* profile = BigManager::singleton;
  if (!profile) return;
  for (ui::Text* label : {currentMatchesYourTurn, currentMatchesYourTurnMenu, currentMatchesYourTurnScreen}) {
    // New matches count as the player's turn: 2 new and 3 waiting show 5 on all three labels.
    ShowBadgeCount(label, profile->matchesNew.size() + profile->matchesYourTurn.size());
  }
  ShowBadgeCount(currentFriendInvites, profile->friendInvites.size());
}

void ScreenManager::OnUpdate() {
  // Repeated at each update, so a button that something else activates during the block is hidden
  // again. Lifting the block does not show it here.
  if (shootingBlocked && shootButton) shootButton->SetActive(false);
  if (testFrames) RecordFrameRate(fpsValues);
}

void ScreenManager::PlayOverlaySound(float pitch) {
  EventSounds* sounds = Get<EventSounds>();
  if (!sounds) return;
  sounds->Event(1).pitch = pitch;
  sounds->Fire(1);
}

void ScreenManager::OpenOverlay(Object& overlay) {
  PlayOverlaySound(0);
  // Must come before currentOverlay is set below, because ExitOverlay clears it.
  if (currentOverlay && currentOverlay != &overlay) ExitOverlay(*currentOverlay);
  CancelTweens(overlay);  // An exit that is still under way would hide it again.
  overlay.SetActive(true);
  TweenMoveLocalY(overlay, 0, 0.4f).Eased(Ease::OutQuint);
  currentOverlay = overlay;
}

void ScreenManager::ExitOverlay(Object& overlay) {
  PlayOverlaySound(-0.5f);
  CancelTweens(overlay);
  TweenMoveLocalY(overlay, exitOverlayPosY, 0.2f).Eased(Ease::InQuint).OnComplete([&overlay] {
    overlay.SetActive(false);
  });
  // Cleared at once and not when the slide ends, so a toggle during the 0.2 s exit opens the
  // overlay again.
  currentOverlay = nullptr;
}

void ScreenManager::ToggleOverlay(Object& overlay) {
  if (currentOverlay == &overlay) {
    ExitOverlay(overlay);
  } else {
    OpenOverlay(overlay);
  }
}

void ScreenManager::ShowScreen(Object& screen) {
  // Walks a copy, so handlers that change the parent's children cannot disturb the loop. The
  // screen itself is among them and is switched off and on again.
  for (Object* sibling : std::vector(screen.Parent()->Children())) sibling->SetActive(false);
  screen.SetActive(true);
  ui::ScrollToStart(screen);
}

void ScreenManager::ShowMainMenu() {
  ShowScreen(*mainMenu);
  if (bgStuff) bgStuff->SetActive(true);
}

void ScreenManager::OpenShop() { ShowScreen(*shopScreen); }

void ScreenManager::OpenMainMenu() { Service<Scenes>().Load(kLoaderScene); }

void ScreenManager::ButtonQuickplay() { buttonQuickPlay->Press(); }

Object* ScreenManager::OpenPopup(const Template& popup) {
  ui::PopupOpener& opener = Owner().GetOrAdd<ui::PopupOpener>();
  opener.popupTemplate = popup;
  opener.OpenPopup();
  return opener.currentPopup ? &opener.currentPopup->Owner() : nullptr;
}

void ScreenManager::OpenPopupAuthentication() {
  if (!FindObject("AuthenticateUserPopup(Clone)")) OpenPopup(authenticationPopup);
}

void ScreenManager::OpenPopupErrorNoInternet() {
  LogError("Wrong Popup!");
  OpenPopup(downloadAsyncGhostFailed);
}

// The profile does the waiting, because this registry goes with its scene while the course is still loading.
void ScreenManager::OpenPopupErrorDownloadingGhost() {
  BigManager& profile = *BigManager::singleton;
  // A repeated request replaces the wait under way, so one failure popup comes of it.
  profile.CancelCall(kAwaitCourse);
  profile.CallEvery(kAwaitCourse, 0.5f, 0.5f, [&profile] {
    // Looks the registry up at each try, since the one that asked may be gone; the popup then
    // comes from the registry of the course's scene.
    if (!singleton.Get() || Service<Scenes>().ActiveName() != profile.currentMap) return;
    singleton->OpenPopup(singleton->downloadGhostFailed);
    profile.CancelCall(kAwaitCourse);
  });
}

void ScreenManager::CancelPopupErrorDownloadingGhost() {
  if (BigManager* profile = BigManager::singleton) profile->CancelCall(kAwaitCourse);
}

void ScreenManager::OpenSkinPreview(SkinPtr skin) {
  if (Object* popup = OpenPopup(skinPreviewPopupPrefab)) popup->Get<PopupSkinPreview>()->skinInfo = std::move(skin);
}

void ScreenManager::OpenLoading() {
  if (!FindObject(kLoadingPopup)) OpenPopup(loadingPopupPrefab);
}

void ScreenManager::CloseLoading() {
  LogInfo("closing Loading");
  if (Object* loading = FindObject(kLoadingPopup)) loading->Get<ui::Popup>()->Close();
}

void ScreenManager::CloseAllPopups() { ui::CloseAllPopups(); }

}  // namespace pg
