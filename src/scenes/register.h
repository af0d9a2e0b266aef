#pragma once

namespace pg {

// Gives the current world every asset, template and scene of the game.
void RegisterGame();

}  // namespace pg
