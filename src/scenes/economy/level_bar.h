#pragma once

#include "scenes/kit/widget.h"

namespace pg {

class UiLevel;

// The strip with level, experience, name, coins and diamonds, along the top of `parent`.
UiLevel& AddLevelBar(const Widget& parent, bool leadsToShop);

// The round badge that shows a player level; its text is the number.
Widget AddLevelBadge(const Widget& parent, float size);

}  // namespace pg
