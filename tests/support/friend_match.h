#pragma once

#include <string>

#include "support/game_harness.h"

// Matches between friends on the first course, by touches and swings.
namespace pg {

class GameManagerAsync;

inline constexpr int kDeposit = 100;
inline constexpr int kFirstCourseFee = 50;

GameManagerAsync& Visit();

// These two lead from the home screen to the course. A challenge costs the deposit and the fee, accepting the deposit.
void ChallengeFriend(GameHarness& game, const std::string& name);
// The first match in the list that waits for the player.
void OpenTurn(GameHarness& game);

// Watches the replay and plays the holes, each after `wasted` feeble strokes. It ends on the score screen, a second
// before the turn is sent.
void PlayVisit(GameHarness& game, int wasted = 0);
// From there back to the home screen, through the rewards if there are any.
void LeaveVisit(GameHarness& game);

// Past the interface: the friend `name`, whose id is that in lower case, has sent the player `state`, with three
// strokes a hole. The player's own earlier holes took four.
void ReceiveTurn(GameHarness& game, const std::string& name, int state, const std::string& map = "FriendlyForest");
// A turn file with that many holes.
std::string TurnBytes(GameHarness& game, int holes);

}  // namespace pg
