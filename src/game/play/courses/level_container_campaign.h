#pragma once

#include "game/online/board_tile.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Picture;
class Text;
}  // namespace ui

// One level in the campaign's list. Its object also carries the scene transition into the level.
class LevelContainerCampaign : public BoardTile {
 public:
  // Set before the tile is created.
  LevelCampaignPtr level;
  bool locked = false;

  Ref<ui::Picture> backgroundImage;
  Ref<ui::Text> levelNrText;
  // Of an unlocked tile.
  Ref<ui::Text> highscoreText, rankText;
  Ref<Object> starFilled;  // Its children are the stars.
  // Of a locked tile, which shows the parent of one of the two.
  Ref<ui::Text> levelNeededText, earlyUnlockText;

  int levelNr = 0;
  int highscore = 0;
  int rank = 0;

  void LoadLevel();
  void OpenHighscore();
  void UnlockEarly();

  void SetStars();
  void SetData();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  bool LevelReached() const;
  void SendUnlistedBest(int onBoard) const;
  void ShowLock();
  void ShowHighscore(int points);
};

}  // namespace pg
