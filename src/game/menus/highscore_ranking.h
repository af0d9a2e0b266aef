#pragma once

#include "game/menus/highscore.h"

namespace pg {

// One row of the season's reward table.
class ScreenSeasonRewardsReward : public Component {
 public:
  int winner = 0;
  int winnerRangeEnd = 0;  // 0 for a single place.
  int winAmount = 0;
  Ref<ui::Text> winnerText, amountText;

 private:
  void OnEnable() override;
};

// The coins won in quick play, this season and ever, with the season's rewards and the time that it has left.
class ScreenHighscoreRanking : public ScreenHighscore {
 public:
  std::vector<std::string> namesSeason, valuesSeason, namesAllTime, valuesAllTime;

  Ref<Object> winsParent;         // Its children are the reward rows.
  Ref<Object> seasonTimerParent;  // Its second child is the countdown's label.

  bool startedRanking = false;
  DateTime seasonEndTime;
  bool seasonHighscore = true;
  bool allTimeHighscore = false;

  void OpenFriendsHighscore() override;
  void OpenSeasonHighscore();
  void OpenAllTimeHighscore();

 private:
  void OnStart() override;
  void OnDisable() override;

  void SelectPeriod(bool season);
  void OpenPeriod(bool season);
  void CalculateSeasonTime();
  static Routine FillPrices(Ref<ScreenHighscoreRanking> screen);
};

// Shows the season's rewards in the rows under `winsParent`. Gives the season's end in Unix milliseconds, which comes
// with them, or nothing when the read fails.
RoutineOf<std::optional<int64_t>> FillSeasonRewards(Ref<Object> winsParent);

// "1d 2h 5min", or "Season ended!".
std::string SeasonCountdownText(std::chrono::milliseconds left);

}  // namespace pg
