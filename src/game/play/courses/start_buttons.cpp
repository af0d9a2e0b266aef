/*
 * Writes the settings of the next match into BigManager, from which GameManager reads them when
 * the course scene is created.
 */
#include "game/play/courses/start_buttons.h"

#include "engine/ui/scene_transition.h"
#include "game/profile/big_manager.h"
#include "game/shell/deployment_settings.h"

namespace pg {

void StartingTutorial::StartTutorial() {
  BigManager& setup = *BigManager::singleton;
  setup.currentLevelrecordType = typeOfRecord::OnlineMap;
  setup.currentGameMode = gameMode::Total;
  setup.currentMap = "TutorialMap";
  setup.currentEnemy = setup.currentEnemyUsername = Service<DeploymentSettings>().tutorialOpponentName;
  setup.currentEnemySkin = kDefaultSkin;
  setup.currentEnemyHat.clear();
  // The tutorial has no download to wait for, and a false ghostDownloaded would hold up
  // GameManager::StartGameWaiting.
  setup.usernameDownloaded = setup.ghostDownloaded = setup.usernamesDownloaded = true;
  setup.skipIntro = false;
  if (!transition) transition = Get<ui::SceneTransition>();
  // Has to come last, because the scene it leads to reads the settings above.
  transition->PerformTransition();
}

void LevelButton::SetLevelDetails() {
  BigManager::singleton->currentLevelrecordType = recordType;
  BigManager::singleton->currentEnemy = enemyName;
}

}  // namespace pg
