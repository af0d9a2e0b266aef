#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace pg {

namespace ui {
class Text;
}

// The main menu's place and coins in quick play: the season's, or for a player without any, those of all time.
class UiRanking : public Component {
 public:
  Ref<ui::Text> textCoins, textRank;
  // Highest first, and aligned by index.
  std::vector<std::string> rankingTotalNames, rankingTotalValues;
  std::vector<std::string> rankingSeasonNames, rankingSeasonValues;

  // What the labels show while `enable` is set, and what they count towards.
  int previousCoins = 0, currentCoins = 0;
  int previousRank = 0, currentRank = 0;
  bool enable = false;

  void OpenHighscore();
  // With figures of all time, for a player not on the season's board, no first entry is announced.
  void ChangeValues(int amount, int rank, bool ofSeason = true);
  void ShowUnranked();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;

  void Show(int coins, int rank);
  Routine Download();
  Routine CountCoins();
  Routine CountRank();

  bool downloaded = false;
};

// The popups for a season's start, its last day, and the player's first coins in it.
class PopupEventSeason : public Component {
 public:
  Ref<ui::Text> timeLeftText;
  bool firstEntry = false;
  Ref<Object> winsParent;  // Its children are the reward rows; only for `firstEntry`.

  void PlayNow();
  void OpenRanking();
  void CloseLogs();

 private:
  void OnStart() override;

  Routine DownloadSeasonEnd();
  Routine FillRewards();
};

}  // namespace pg
