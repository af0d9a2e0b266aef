#pragma once

#include <span>

#include "game/profile/records.h"

// The odds of chests. A `draw` is a uniform value from 0 to 1, both included.
namespace pg {

class Random;

winType CalculateWinType(const Chest& chest, float draw);
// An index below `amount`; each weighs `propabilityFactor` times itself more than the one before.
int CalculateWinIndex(int amount, float propabilityFactor, float draw);
skinRank CalculateWinSkinRank(const Chest& chest, float draw);

// A roll has two steps: the kind with its amount, then an item of a rolled rank. A roll that the chest's data cannot
// serve becomes the chest's diamond compensation.
Win RollKindAndAmount(const Chest& chest, Random& random);
Win RollItem(Win win, const Chest& chest, Random& random);

Win CompensationOf(const Chest& chest);

// The prize of a won match, by drop rate; null when there is none to draw.
ChestPtr DrawWinChest(std::span<const ChestPtr> chests, float draw);

}  // namespace pg
