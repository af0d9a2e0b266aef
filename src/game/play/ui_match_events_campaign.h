#pragma once

#include "game/play/ui_match_events.h"

namespace pg {

namespace ui {
class Button;
}
class GameManagerCampaign;

// The result of a campaign level: counts the points up past the stars and the rank down, then lists the rewards. The
// first star unlocks the next level.
class UiMatchEventsCampaign : public UiMatchEvents {
 public:
  Ref<ui::Text> currentScoreText, currentRankText, previousHighscoreText, hitsText, timeText;
  Ref<ui::Text> nextStarScoreText;  // Its parent is hidden after the last star.
  Ref<ui::Text> scoreHeaderText, newHighscoreHeaderText;
  Ref<Object> starsFilledParent;  // Its children are the stars.
  Ref<Object> newBestMarker;
  Ref<ui::Button> nextLevelButton;

  Ref<GameManagerCampaign> gmc;
  int currentScore = 0;
  int previousScore = 0;  // The count on its way to `currentScore`.
  int currentStars = 0;
  int nextStarScore = 0;
  int currentRank = 0;
  int previousRank = 0;  // The count on its way to `currentRank`.
  int previousHighscore = 0;
  int levelNR = 0;
  std::string nextLevel;

  bool currentlyRunning = false;
  bool saved = false;
  bool startMatchEvents = false;
  bool startRankEvents = false;

  // Counts the points up once more.
  void AddScore();
  void Retry();
  void NextLevel();
  void FinishMatch() override;
  // The first star's unlock too, also before the screen has started.
  void SettleUp() override;
  // The level that the first star on `level` opens with `points`, or "" where it opens none: the next one, unless a
  // level before it is still locked.
  static std::string LevelToOpen(const std::string& level, int points);

 protected:
  virtual Routine RankChange();

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine SetMatchEvents() override;

  void FindRanks();
  Routine ScoreChange();
  void LightStars();
  void ReadResult();
  void UnlockNextLevel();
  Routine NextLevelLoad(std::string name);

  int playerLevelAtUnlock = 0;
};

}  // namespace pg
