#pragma once

namespace pg {

struct MainMenu;

// The gateway, the player's name, the friends button and a guest's offer to register.
void BuildAccount(MainMenu& menu);

}  // namespace pg
