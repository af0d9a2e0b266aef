#pragma once

#include "engine/core/platform.h"

namespace pg {

// How a desktop is asked for things.
Platform DesktopPlatform();

// In a window of its own where there is a display, until the player closes it.
void ShowMessage(const char* text);

}  // namespace pg
