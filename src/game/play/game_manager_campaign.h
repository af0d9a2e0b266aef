#pragma once

#include "game/play/campaign_score.h"
#include "game/play/game_manager.h"
#include "game/profile/records.h"

namespace pg {

// One attempt at a campaign level: a single hole, played for points that fall with strokes and time.
class GameManagerCampaign : public GameManager, public CampaignScoring {
 public:
  LevelCampaignPtr currentLevel;
  int currentLevelPoints = 0;
  int previousHighscore = 0;  // 0 for none.

  void FinishedCourse() override;
  void PauseGame(bool freeze) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void SetUpGame() override;
  void SpawnHighscoreGhost() override;
  void UpdateMatch() override;
  Routine NewMapHighscore() override;

  void DownloadBoard();
  void FailLevel();
  void CompleteLevel();

  enum class Stage { waiting, playing, closed };
  Stage stage = Stage::waiting;
  bool clockHeld = false;  // By the pause; the cup stops the clock for good.
};

}  // namespace pg
