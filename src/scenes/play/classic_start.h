#pragma once

namespace pg {

struct MainMenu;

// Makes the menu's Classic button start a round of the first course against the player's own best.
void BuildClassicStart(MainMenu& menu);

}  // namespace pg
