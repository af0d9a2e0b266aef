/*
 * Gives out the account popups as templates; nothing is built until one is opened.
 */
#pragma once

#include "engine/core/object.h"

namespace pg {

Template AuthenticationPopup();
Template UsernamePopup();
Template LoginPopup();
Template RegisterPopup();
Template AccountOverviewPopup();

}  // namespace pg
