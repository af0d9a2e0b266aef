#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/profile/enums.h"

namespace pg {

namespace ui {
class SceneTransition;
}

// Replays the tutorial, whose opponent comes with its scene. The scene transition on its object leads there.
class StartingTutorial : public Component {
 public:
  Ref<ui::SceneTransition> transition;

  void StartTutorial();
};

// A preset that a button writes into the next match.
class LevelButton : public Component {
 public:
  typeOfRecord recordType = typeOfRecord::MapRecord;
  std::string enemyName;

  void SetLevelDetails();
};

}  // namespace pg
