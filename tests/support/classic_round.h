#pragma once

#include "support/game_harness.h"

// A whole round of the first course against the player's own best, by touches and swings.
namespace pg {

// From the home screen.
void OpenCourse(GameHarness& game);

// Ends on the last score screen and gives the strokes of each hole. `onTee` runs before each hole's first stroke.
std::vector<int> PlayRound(GameHarness& game, int wastedPerHole, const std::function<void(int hole)>& onTee = nullptr);
// Ends as the last ball drops, two seconds before the hole is closed.
void PlayToTheLastCup(GameHarness& game, int wastedPerHole, const std::function<void(int hole)>& onTee = nullptr);

// The course best of the first course: this device's, and the one that the account `id` of a player named Ann holds.
int OwnBest();
std::optional<int> BestOnTheServer(GameHarness& game, const std::string& id);
// Both the ghost and the board entry on the account, and nothing left to send.
void WaitForTheAccountsBest(GameHarness& game, const std::string& id, int total);
void WaitForOwnBest(GameHarness& game, int total);

}  // namespace pg
