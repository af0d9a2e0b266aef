#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/profile/enums.h"

namespace pg {

namespace ui {
class SceneTransition;
}
class LevelContainer;

// On a course tile: fills in the next match and loads the course. A start that finds no opponent plays against the
// personal best.
class LevelContainerStartGame : public Component {
 public:
  Ref<LevelContainer> level;
  Ref<ui::SceneTransition> transition;
  std::string enemyUserID;  // What the last name lookup found.

  void StartAgainst(enemyType opponent);
  void PersonalBest();
  void Training();
  void RandomEnemy();
  void HuntGlobal();
  void HuntFriends();
  // Finds an opponent for three holes, and takes the fee once the ghosts are in.
  void QuickPlay();

 private:
  void OnStart() override;

  void SetUpMatch(gameMode mode, typeOfRecord record) const;
  void StartAlone(gameMode mode, typeOfRecord record);
  void Hunt(const std::string& name);
  // A name on the board other than the player's; empty when there is none.
  std::string GetRandomEnemy() const;
  static bool CheckEntryNotZero(const std::vector<std::string>& list) { return list.empty(); }
  Routine getUID(std::string name);
  void StartingMatch();

  Routine GetEnemy(std::vector<int> selection);
  // Gives whether the ghosts are in; if not, an error popup is open.
  RoutineOf<bool> FetchOpponent(std::vector<int> selection);
};

}  // namespace pg
