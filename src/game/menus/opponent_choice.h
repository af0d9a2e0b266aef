#pragma once

#include "engine/core/component.h"
#include "game/profile/enums.h"

namespace pg {

// Chooses, for good, whom a course tile's start button plays against.
class PopupChooseEnemyType : public Component {
 public:
  void SelectRandom() { Select(enemyType::random); }
  void SelectGlobal() { Select(enemyType::nextBestGlobal); }
  void SelectFriends() { Select(enemyType::nextBestFriend); }
  void SelectPersonal() { Select(enemyType::personalBest); }
  void SelectCustom() { Select(enemyType::custom); }

 private:
  void Select(enemyType type);
};

// Shows that choice.
class UiButtonSelectEnemy : public Component {
 public:
  Ref<Object> spawn;
  enemyType currentType = enemyType::random;
  Template randomEnemy, globalEnemy, friendEnemy, personalEnemy, customEnemy;

 private:
  void OnStart() override { ShowType(); }
  void OnUpdate() override;

  void ShowType();
  const Template& Icon() const;
};

class UiButtonSelectGamemode : public Component {
 public:
  explicit UiButtonSelectGamemode(gameMode mode) : mode(mode) {}

  gameMode mode;

  void SelectGameMode();
};

// The buttons of the two popups that follow a failed download of an opponent's run.
class PopupErrorDownloadGhost : public Component {
 public:
  void TryAgain();
  // Plays the course without the opponent.
  void Cancel();
  // For a turn of a match between friends.
  void TryAgainAsync();
};

}  // namespace pg
