/*
 * Gives out the friends popup and the templates for its rows.
 */
#pragma once

#include "engine/core/object.h"

namespace pg {

Template FriendsPopup();
Template FriendRow();
Template FriendRequestRow();
Template SentRequestRow();

}  // namespace pg
