#pragma once

#include "soak/journal.h"

// What must hold whatever the player has done. Each throws `HarnessError`.
namespace pg::soak {

// The balances, the belongings, the popups, the ball and the log.
void CheckSoundness(GameHarness& game);

// With the network back and without a restart, a patient player gets to the home screen and can use it.
void FindWayHome(GameHarness& game, Journal& journal);
bool IsAtHome(GameHarness& game);

// One attempt at what the first tutorial asks for; it cannot be left otherwise.
void FollowLesson(GameHarness& game, Journal& journal);

}  // namespace pg::soak
