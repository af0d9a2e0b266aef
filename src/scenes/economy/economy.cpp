#include "scenes/economy/economy.h"

#include "engine/ui/text.h"
#include "game/economy_ui/ui_level.h"
#include "game/shell/screen_manager.h"
#include "scenes/economy/level_bar.h"
#include "scenes/menu/main_menu.h"

namespace pg {

void BuildEconomy(MainMenu& menu) {
  // The home screen shows the name in large.
  AddLevelBar(menu.topBar, /*leadsToShop=*/true).userNameText->SetActive(false);
  BuildChests(menu);
  BuildFreeRewards(menu);
  BuildShop(menu);
  BuildWardrobe(menu);
  BuildAdvertCard();
  menu.registry.skinPreviewPopupPrefab = SkinPreviewPopup();
}

}  // namespace pg
