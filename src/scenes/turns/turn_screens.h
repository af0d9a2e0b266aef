#pragma once

namespace pg {

struct MainMenu;

// The list of matches behind the friends button, and the three screens that lead to a new one.
void BuildTurnScreens(MainMenu& menu);

}  // namespace pg
