#pragma once

#include <string>

#include "support/game_harness.h"

namespace pg {

inline constexpr char kTestAdminCode[] = "quokka27";

// Registers a player who is shown the event popups, and closes the one for the season's start. Gives the user id.
std::string JoinSeason(GameHarness& game, const std::string& name = "Ann");

// Taps the hidden entry, from the home screen.
void TapAdminEntry(GameHarness& game, int times);
// Needs `kTestAdminCode` in the game's settings; ends on the home screen.
void BecomeAdministrator(GameHarness& game);

}  // namespace pg
