#pragma once

namespace pg {

struct MainMenu;

// The registry's `highscoreScreen` and `highscoreRankingScreen`.
void BuildHighscoreScreens(MainMenu& menu);

}  // namespace pg
