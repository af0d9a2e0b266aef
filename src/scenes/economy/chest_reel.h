#pragma once

#include "scenes/kit/widget.h"

namespace pg {

class ScreenChestOpeningEffekt;

// The panel that reveals a chest's prize: the reel in its window, and the collect button.
ScreenChestOpeningEffekt& AddChestReel(const Widget& parent);

}  // namespace pg
