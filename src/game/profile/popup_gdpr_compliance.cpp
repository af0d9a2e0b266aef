/*
 * Carries the player's answer to the device's consent settings and the profile, then to whoever
 * waits for it. Accept and Decline both end in Answer, which applies and saves the choice before
 * it signals the tutorial and the loader, and closes the popup last.
 */
#include "game/profile/popup_gdpr_compliance.h"

#include "backend/client/client.h"
#include "device/devices.h"
#include "engine/core/platform.h"
#include "engine/core/save_store.h"
#include "engine/core/world.h"
#include "engine/ui/popup.h"
#include "game/play/tutorial/tour_driver.h"
#include "game/play/tutorial/tour_popups.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/profile/save_keys.h"

namespace pg {

void SetAdDataConsent(bool granted) {
  device::Consent& consent = Service<device::Devices>().consent;
  consent.SetAdData(granted);
  consent.SetAdNetwork(granted);
  consent.SetAdvertiserIdCollection(granted);
  ProfileSaveFile().Save(save_key::kConsent, granted);
}

void PopupGdprCompliance::OnStart() {
  Service<backend::Client>().CheckDependencies();  // A head start only; the gateway makes its own check.
  ap = FindFirst<ApkStartLoadMenu>();
}

void PopupGdprCompliance::OpenPrivacyPolicy() { Service<Platform>().openAddress(privacyPolicyUrl); }

void PopupGdprCompliance::Answer(bool granted) {
  SetAdDataConsent(granted);
  if (TutorialManager* tutorial = TutorialManager::singleton) {
    tutorial->gdprConsentDone = true;
    auto& handlers = Owner().GetOrAdd<TutorialPopups>();
    handlers.ShowGameplayCanvas();
    handlers.NextMap();
  }
  // The loader may not have been found at OnStart, and in a tutorial there may be none.
  if (!ap) ap = FindFirst<ApkStartLoadMenu>();
  // Set after a refusal too, so it says nothing about which answer was given.
  if (ap) ap->compliance = true;
  Get<ui::Popup>()->Close();
}

}  // namespace pg
