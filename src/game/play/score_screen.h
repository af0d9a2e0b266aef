#pragma once

#include <optional>

#include "engine/core/singleton.h"

namespace pg {

namespace ui {
class Text;
}

// The strokes of both players, hole by hole. Its own object stays active; `overlay` is what slides in and out.
class ScoreScreen : public Component {
 public:
  static inline Singleton<ScoreScreen> singleton;

  Ref<Object> overlay;
  // Three columns; child 0 of each is the row that the others are copies of.
  Ref<Object> coursesObj, scoreObj, scoreEnemyObj;
  // Child 0 of each is its "leading" mark, child 1 its "winner" mark.
  Ref<ui::Text> scoreTotalText, scoreEnemyTotalText;
  Ref<ui::Text> namePlayer, nameEnemy;
  Ref<Object> collectRewardButton, continueButton, menuButton;
  Ref<Object> backButton;  // Shown while the player only looks at the score during a hole.

  int scoreTotal = 0;
  int scoreEnemyTotal = 0;
  bool finished = false;

  virtual void UpdateScore();
  virtual void UpdateAnimation() {}
  void FinishedMatch();

 protected:
  virtual void BuildList();

  void AddRows(int count);
  // Shows "-" for nothing.
  static void ShowCell(const Object& column, int row, std::optional<int> strokes);
  void ShowTotals();

 private:
  void OnCreate() override { singleton = this; }
  void OnStart() override;
  void OnLateUpdate() override;

  Routine Fill();
  void ShowMarks();
};

// Lists only the holes that were selected for the match.
class ScoreScreenQuickPlay : public ScoreScreen {
 public:
  void UpdateScore() override;

 private:
  void BuildList() override;
};

}  // namespace pg
