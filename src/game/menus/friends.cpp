/*
 * Connects the friends overlay and its rows to BackendManager, which does the work. OnStart hands
 * over the input field, the list parents and the error text before it asks for the three lists,
 * because the gateway fills those objects. A guest is sent to register instead, and the overlay
 * closes.
 */
#include "game/menus/friends.h"

#include "base/log.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {

void OverlayFriends::OnStart() {
  BackendManager& gateway = *BackendManager::singleton;
  if (gateway.IsGuest()) {
    ScreenManager::singleton->RegisterAnonymousUser();
    Get<ui::Popup>()->Close();
    return;
  }
  gateway.friendInviteInput = addFriendInput;
  gateway.friendParent = friendParent;
  gateway.friendRequestParent = friendRequestParent;
  gateway.sentRequestParent = sentRequestParent;
  feedback::SetText(errorText, "");
  gateway.errorFriendsList = errorText;
  gateway.ShowFriends();
  gateway.ShowFriendRequests();
  gateway.ShowSentRequests();
  signOut->SetActive(BigManager::singleton->admin);
}

void OverlayFriends::AddFriend() { BackendManager::singleton->AddFriend(); }

void OverlayFriends::SignOut() {
  BackendManager::singleton->SignOutButton();
  Get<ui::Popup>()->Close();
}

void FriendContainer::OnStart() {
  LogInfo("Friend: {}", friendName);
  // The row holds only an id, so the backend looks up the readable name and gets the text to put
  // it in.
  StartRoutine(BackendManager::singleton->ShowUsernameUid(friendName, friendText));
}

void FriendContainer::AcceptFriendRequest() { BackendManager::singleton->AcceptFriendRequest(friendName); }

void FriendContainer::RemoveFriendRequest() { BackendManager::singleton->RemoveFriendRequest(friendName); }

void FriendContainer::RemoveFriend() { BackendManager::singleton->RemoveFriend(friendName); }

}  // namespace pg
