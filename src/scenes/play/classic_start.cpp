/*
 * Wires the Classic button so that a tap writes the mode, record type and map into BigManager and
 * clears the enemy, all before the transition starts, as the next scene relies on that setup.
 */
#include "scenes/play/classic_start.h"

#include "engine/ui/scene_transition.h"
#include "game/profile/big_manager.h"
#include "scenes/menu/main_menu.h"

namespace pg {

void BuildClassicStart(MainMenu& menu) {
  static constexpr char kMap[] = "FriendlyForest";
  auto& transition = menu.classic.Add<ui::SceneTransition>(kMap);
  menu.classic.OnTap(transition, [&transition] {
    BigManager& setup = *BigManager::singleton;
    setup.currentGameMode = gameMode::Total;
    setup.currentLevelrecordType = typeOfRecord::MapRecord;
    setup.currentMap = kMap;
    setup.currentEnemy.clear();
    transition.PerformTransition();
  });
}

}  // namespace pg
