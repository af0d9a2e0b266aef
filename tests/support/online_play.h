#pragma once

#include <string>
#include <vector>

#include "support/game_harness.h"

// Starting matches from the menu, and opponents made to measure. All of it is on the first course.
namespace pg {

inline constexpr char kFirstCourse[] = "FriendlyForest";

void GiveCoins(GameHarness& game, int coins);

// From the home screen, by that button of the map information overlay.
void ChooseRound(GameHarness& game, std::string_view start);
// From the home screen until the ball is on the first tee.
void StartQuickPlay(GameHarness& game);
void WaitForHoleEnd(GameHarness& game);
// From the first tee to the last score screen, against a rival who is so slow that the countdown ends each hole.
void WinQuickPlay(GameHarness& game);
// From a match's last score screen through the rewards, and whatever level they bring.
void CollectRewards(GameHarness& game);

// Takes the house players off the course's board and out of its pools.
void RemoveHousePlayers(GameHarness& game);

struct Rival {
  std::string name = "Rita";  // In lower case it is the user id.
  int strokes = 3;            // On each hole, as the next.
  float seconds = 10;
  int holes = 6;
};
std::string GhostBytes(GameHarness& game, const Rival& rival);
// Puts the rival on the course's board and into both quick-play pools.
void AddRival(GameHarness& game, const Rival& rival);

}  // namespace pg
