/*
 * Small helpers shared by the economy screens: icons, names and rank badges looked up by item, the
 * way out to a granted chest, and rewarded adverts. An AdvertOffer must be listening before Show
 * is called for its reward to run, and it stops when its screen does.
 */
#include "game/economy_ui/economy_parts.h"

#include "base/log.h"
#include "device/devices.h"
#include "engine/core/assets.h"
#include "engine/render/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

device::Adverts& Adverts() { return Service<device::Devices>().adverts; }

}  // namespace

void ShowIcon(ui::Picture& picture, const std::string& key) {
  // Until the load completes the picture keeps what it showed before.
  LoadAsset<const Image>(IconAddress(key)).Then(picture, [&picture](ImagePtr icon) {
    picture.image = std::move(icon);
  });
}

std::string ItemName(const std::string& itemKey) {
  const auto name = Service<Assets>().Find<std::string>(NameAddress(itemKey));
  return name ? *name : itemKey;
}

void ShowRank(Object& badge, skinRank rank) {
  badge.SetActive(rank != skinRank::common);
  badge.GetInChildren<ui::Text>()->text = MemberName(rank);
}

void LeaveForGrantedChest(Object& screen, ChestPtr chest) {
  screen.SetActive(false);
  BigManager::singleton->OpenFreeChest(std::move(chest));
  // Whether the chest screen is active after OpenFreeChest tells if the chest opened at once, so
  // this check has to follow that call.
  if (!ScreenManager::singleton->openChestScreen->IsActive()) ScreenManager::singleton->ShowMainMenu();
}

void AdvertOffer::Show() {
  if (Adverts().IsReady()) {
    Adverts().Show();
  } else {
    Adverts().Load();  // The last one may have ended while no screen was listening.
    ScreenManager::singleton->openPopupErrorShowingAdd();
  }
}

void AdvertOffer::Listen(std::function<void()> reward) {
  completed = Adverts().OnCompleted([reward = std::move(reward)] {
    LogInfo("Rewarded ad has completed. The user should be rewarded now.");
    reward();
    // Both outcomes load the next advert, so that a later Show can find one ready.
    Adverts().Load();
  });
  skipped = Adverts().OnSkipped([] {
    LogInfo("Rewarded ad was skipped. The user should NOT be rewarded.");
    Adverts().Load();
  });
}

void AdvertOffer::StopListening() {
  completed.Cancel();
  skipped.Cancel();
}

}  // namespace pg
