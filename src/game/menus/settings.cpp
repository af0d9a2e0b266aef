/*
 * Drives the settings screen, where each option is a pair of buttons with one marked as chosen.
 * OnStart sets the marks from the current quality level and the save file. From then on a Change
 * method passes the new value to the part of the game that it concerns and moves the mark through
 * SetButtons; those for shadows, music and sound effects also write the save file themselves.
 */
#include "game/menus/settings.h"

#include "base/log.h"
#include "engine/core/platform.h"
#include "engine/core/save_store.h"
#include "engine/render/effects.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "game/profile/big_manager.h"
#include "game/profile/popup_gdpr_compliance.h"
#include "game/profile/quality_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"

namespace pg {

void ScreenSettings::OnStart() {
  const int level = Service<Graphics>().qualityLevel;
  LogInfo("CurrentQuality Settings: {}", level);
  const SaveFile saved = ProfileSaveFile();
  SetButtons(level == 1, *performanceButton, *QualityButton);
  SetButtons(saved.Load(save_key::kMenuOcclusion, true), *MenuAoOffButton, *MenuAOOnButton);
  SetButtons(saved.Load(save_key::kMusic, true), *musicButtonOff, *musicButtonOn);
  SetButtons(saved.Load(save_key::kSoundEffects, true), *soundButtonOff, *soundButtonOn);
  ShowAdConsent();
}

void ScreenSettings::ShowAdConsent() {
  SetButtons(ProfileSaveFile().Load(save_key::kConsent, true), *targetedButtonOff, *targetedButtonOn);
}

// Marks one face of a pair and leaves the other pressable. With status true the test for on is
// true == true, so on is chosen, and for off false == true, so off is not; with status false it is
// the reverse. Each face has to sit beneath a Button, whose interactable is set here.
void ScreenSettings::SetButtons(bool status, ui::Panel& off, ui::Panel& on) const {
  constexpr Color kGrey{0.75f, 0.75f, 0.75f, 1};
  for (ui::Panel* face : {&off, &on}) {
    const bool chosen = (face == &on) == status;
    face->style = chosen ? activeButtonImage : standardButtonImage;
    face->color = chosen ? Color(1) : kGrey;
    face->Owner().GetInParents<ui::Button>()->interactable = !chosen;
  }
}

void ScreenSettings::ChangeGraphicQuality(int level) {
  if (level == Service<Graphics>().qualityLevel) return;
  SetQualityLevel(level);
  SetButtons(level != 0, *performanceButton, *QualityButton);
}

void ScreenSettings::ChangeMenuShadows(bool enable) {
  // Without an effects volume the choice is still shown and saved.
  if (EffectsVolume* volume = ScreenManager::singleton->globalVolume) volume->ambientOcclusion = enable;
  SetButtons(enable, *MenuAoOffButton, *MenuAOOnButton);
  ProfileSaveFile().Save(save_key::kMenuOcclusion, enable);
}

void ScreenSettings::ChangeMusicSetting(bool enable) {
  // ApplySoundSettings takes no argument, so the new value is stored before the call.
  BigManager::singleton->settingMusic = enable;
  BigManager::singleton->ApplySoundSettings();
  SetButtons(enable, *musicButtonOff, *musicButtonOn);
  ProfileSaveFile().Save(save_key::kMusic, enable);
}

void ScreenSettings::ChangeSoundEffectsSetting(bool enable) {
  BigManager::singleton->settingSoundEffects = enable;
  BigManager::singleton->ApplySoundSettings();
  SetButtons(enable, *soundButtonOff, *soundButtonOn);
  ProfileSaveFile().Save(save_key::kSoundEffects, enable);
}

void ScreenSettings::ChangeAdSettings(bool enable) {
  SetAdDataConsent(enable);
  SetButtons(enable, *targetedButtonOff, *targetedButtonOn);
}

void ScreenSettings::OpenPrivacyPolicy() { Service<Platform>().openAddress(privacyPolicyUrl); }

void ScreenSettings::OpenTermsOfService() { Service<Platform>().openAddress(termsOfServiceUrl); }

}  // namespace pg
