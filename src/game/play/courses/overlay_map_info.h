#pragma once

#include "engine/core/component.h"

namespace pg {

namespace ui {
class Text;
}
class LevelContainer;
class LevelContainerStartGame;

// The player's standing on one course, and every way to start it. The tile that opened it does the starting.
class OverlayMapInfo : public Component {
 public:
  Ref<LevelContainer> level;
  Ref<ui::Text> titleText;
  Ref<ui::Text> globalRankText, globalRankTotalText, friendRankText, friendRankTotalText;
  Ref<ui::Text> myScoreText, myScoreParText;
  int globalRank = 0;
  int globalRankTotal = 0;

  void Describe(LevelContainer& tile);

  void QuickPlay();  // A whole round against a random player.
  void PersonalBest();
  void HuntGlobal();
  void HuntFriends();
  void Training();

 private:
  void OnCreate() override;

  LevelContainerStartGame& Starter() const;
};

}  // namespace pg
