#pragma once

#include "engine/core/object.h"

namespace pg {

struct MainMenu;

// The inbox button, with its count and its popup.
void BuildInbox(MainMenu& menu);

Template BonusCodePopup();

}  // namespace pg
