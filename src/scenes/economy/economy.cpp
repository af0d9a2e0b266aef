#include "scenes/economy/economy.h"

#include "game/shell/screen_manager.h"
#include "scenes/economy/level_bar.h"
#include "scenes/menu/main_menu.h"

namespace pg {

void BuildEconomy(MainMenu& menu) {
  AddLevelBar(menu.topBar, /*leadsToShop=*/true);
  BuildChests(menu);
  BuildFreeRewards(menu);
  BuildShop(menu);
  BuildWardrobe(menu);
  BuildAdvertCard();
  menu.registry.skinPreviewPopupPrefab = SkinPreviewPopup();
}

}  // namespace pg
