#pragma once

#include "engine/core/platform.h"

namespace pg {

// How a desktop is asked for things.
Platform DesktopPlatform();

}  // namespace pg
