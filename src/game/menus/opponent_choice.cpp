/*
 * Handles the buttons that choose an opponent or a game mode and those that follow a failed
 * download. They share their state through BigManager: one component writes the choice there, and
 * another watches it and swaps its icon.
 */
#include "game/menus/opponent_choice.h"

#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/ui/popup.h"
#include "game/menus/async_match_list.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"

namespace pg {

void PopupChooseEnemyType::Select(enemyType type) {
  BigManager::singleton->currentEnemyType = type;
  // Stored as a number, so renumbering the enum would change the meaning of saved choices.
  ProfileSaveFile().Save(save_key::kEnemyType, static_cast<int>(type));
  Get<ui::Popup>()->Close();
}

// Compares on every frame but rebuilds the icon only after a change.
void UiButtonSelectEnemy::OnUpdate() {
  if (currentType != BigManager::singleton->currentEnemyType) ShowType();
}

void UiButtonSelectEnemy::ShowType() {
  currentType = BigManager::singleton->currentEnemyType;
  spawn->DestroyChildren();
  Instantiate(Icon(), *spawn);
}

const Template& UiButtonSelectEnemy::Icon() const {
  switch (currentType) {
    case enemyType::random: return randomEnemy;
    case enemyType::nextBestGlobal: return globalEnemy;
    case enemyType::nextBestFriend: return friendEnemy;
    case enemyType::personalBest: return personalEnemy;
    // Covers the custom opponent and any value without a case of its own.
    default: return customEnemy;
  }
}

void UiButtonSelectGamemode::SelectGameMode() { BigManager::singleton->currentGameMode = mode; }

void PopupErrorDownloadGhost::TryAgain() {
  BigManager::singleton->DownloadGhost();
  Service<Scenes>().Load(BigManager::singleton->currentMap);
}

void PopupErrorDownloadGhost::Cancel() {
  BigManager& setup = *BigManager::singleton;
  // A reference, so the assignments below change BigManager itself. An online record falls back to
  // the local one of the same kind, map or hole.
  typeOfRecord& record = setup.currentLevelrecordType;
  if (record == typeOfRecord::OnlineMap) record = typeOfRecord::MapRecord;
  if (record == typeOfRecord::OnlineHole) record = typeOfRecord::HoleRecord;
  setup.currentEnemy.clear();
  Service<Scenes>().Load(setup.currentMap);
}

void PopupErrorDownloadGhost::TryAgainAsync() {
  Get<ui::Popup>()->Close();
  // Does nothing more when no match list is shown.
  if (AsyncMatchMatches* list = AsyncMatchMatches::Shown()) list->Continue(BigManager::singleton->currentAsyncMatch);
}

}  // namespace pg
