#pragma once

#include "game/online/board_tile.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Button;
class Panel;
class Picture;
class Text;
}  // namespace ui

// One course in a course list, with its leaderboard. Its object also carries a LevelContainerStartGame and a scene
// transition. A tile need not have every label.
class LevelContainer : public BoardTile {
 public:
  static constexpr int kNoHighscore = 10000;

  LevelPtr level;  // Must be set before the creation handler runs.
  Ref<ui::Text> titleText;
  Ref<ui::Text> globalRankText, globalRankTotalText, friendRankText, friendRankTotalText;
  Ref<ui::Panel> frame;
  Ref<ui::Picture> frameImage, backgroundImage, backgroundImageCutout;
  std::vector<Ref<ui::Panel>> shadows;
  bool invertList = false;  // For a board on which more is better.

  int globalRank = 0;
  int globalRankTotal = 0;
  int friendRank = 0;
  int friendRankTotal = 0;
  int myScore = 0;
  int myHighscore = 0;
  std::string nextPlayerGlobal, nextPlayerFriends;  // Display names; empty for nobody.
  std::vector<std::string> friendsHighscoreNames;
  std::vector<int> friendsHighscoreScore;

  // The buttons.
  void StartMatch();
  void OpenMapInfo();
  virtual void OpenHighscore();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void SetUp();
  virtual Routine getHighscoreLate();
  void SetData();
  virtual void SetText();

 private:
  // Says why not in the banner.
  bool MayPlayForStake() const;
};

// Shows the stake, and locks a course that the player cannot play yet.
class LevelContainerQuickPlay : public LevelContainer {
 public:
  // The parents of the last two are shown and hidden.
  Ref<ui::Text> winPriceText, feePriceText, levelToUnlockText;
  Ref<ui::Button> startButton, mapInfoButton;

  void OpenHighscore() override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override {}

  Routine getHighscoreLate() override;
  virtual void CheckLevel();
};

class LevelContainerClassic : public LevelContainerQuickPlay {
 public:
  Ref<ui::Text> myRecordText, globalRecordText;

  void OpenHighscore() override { LevelContainer::OpenHighscore(); }

 private:
  void OnUpdate() override { LevelContainer::OnUpdate(); }

  Routine getHighscoreLate() override { return LevelContainer::getHighscoreLate(); }
  void SetText() override;
};

class LevelContainerAsync : public LevelContainerQuickPlay {};

}  // namespace pg
