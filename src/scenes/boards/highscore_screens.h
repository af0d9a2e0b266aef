#pragma once

namespace pg {

struct MainMenu;
class Widget;

// Empty rows for `FillSeasonRewards`.
Widget AddSeasonRewardTable(const Widget& parent);

// The registry's `highscoreScreen` and `highscoreRankingScreen`.
void BuildHighscoreScreens(MainMenu& menu);

}  // namespace pg
