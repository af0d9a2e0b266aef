/*
 * Records the running app version in the profile, opens the consent popup when no consent is
 * saved, and then moves on to the tutorial or the menu.
 */
#include "game/profile/apk_start_load_menu.h"

#include "engine/core/platform.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/ui/popup.h"
#include "game/profile/save_keys.h"

namespace pg {

void ApkStartLoadMenu::OnStart() {
  const SaveFile profile = ProfileSaveFile();
  const std::string& version = Service<Platform>().appVersion;
  if (profile.Find<std::string>(save_key::kAppVersion) != version) profile.Save(save_key::kAppVersion, version);

  compliance = profile.Has(save_key::kConsent);
  if (!compliance) Get<ui::PopupOpener>()->OpenPopup();
  // Started in either case: with consent already saved, the routine's first condition is met from
  // the start and only the half second remains.
  StartRoutine(LoadNextScene());
}

Routine ApkStartLoadMenu::LoadNextScene() {
  co_await WaitUntil([this] { return compliance; });
  co_await Wait(0.5f);
  ProfileSaveFile().Has(save_key::kTutorialCompleted) ? LoadMenu() : StartTutorial();
}

void ApkStartLoadMenu::LoadMenu() { Service<Scenes>().Load(kMenuScene); }

void ApkStartLoadMenu::StartTutorial() { Service<Scenes>().Load(kTutorialScene); }

}  // namespace pg
