#pragma once

#include "game/profile/enums.h"
#include "scenes/kit/widget.h"

namespace pg {

// Shows whom a course's start button plays against, and opens the popup that changes it.
Widget AddOpponentButton(const Widget& parent);

// Makes a button set the game mode.
Widget SelectsMode(const Widget& button, gameMode mode);

}  // namespace pg
