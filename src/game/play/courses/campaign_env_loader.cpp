#include "game/play/courses/campaign_env_loader.h"

#include "engine/core/scenes.h"
#include "game/profile/apk_start_load_menu.h"

namespace pg {

void CampaignEnvLoader::OnCreate() {
  if (singleton) {
    if (singleton->Owner().ChildCount() == 0 && !campaignEnviornment) return;
    singleton->Owner().Destroy();
  }
  singleton = this;
  Owner().KeepAcrossScenes();
  if (campaignEnviornment) Instantiate(campaignEnviornment, Owner());

  // The menu too: the pause menu and the failure screen lead straight there, and it has a sky of its own.
  Service<Scenes>().loaded.Listen(*this, [this] {
    const int scene = Service<Scenes>().ActiveIndex();
    if (scene == kLoaderScene || scene == kMenuScene) Owner().Destroy();
  });
}

}  // namespace pg
