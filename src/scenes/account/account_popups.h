#pragma once

#include "engine/core/object.h"

namespace pg {

Template AuthenticationPopup();
Template UsernamePopup();
Template RegisterPopup();

}  // namespace pg
