#pragma once

#include "engine/core/object.h"

namespace pg {

// The model of a chest with its animator: the bool "Waiting" and the trigger "Open". It is 1 wide and stands on y = 0.
Template ChestTemplate(const std::string& chestAddress);

}  // namespace pg
