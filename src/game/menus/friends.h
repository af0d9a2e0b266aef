#pragma once

#include <string>

#include "engine/core/component.h"

namespace pg {

namespace ui {
class InputField;
class Text;
}  // namespace ui

// The friends overlay. The gateway fills its two lists.
class OverlayFriends : public Component {
 public:
  Ref<ui::InputField> addFriendInput;
  Ref<Object> friendParent, friendRequestParent, sentRequestParent;
  Ref<ui::Text> errorText;
  Ref<Object> signOut;

  void AddFriend();
  void SignOut();

 private:
  void OnStart() override;
};

// The row of a friend or of a request.
class FriendContainer : public Component {
 public:
  std::string friendName;  // A user id.
  Ref<ui::Text> friendText;

  void AcceptFriendRequest();
  void RemoveFriendRequest();
  void RemoveFriend();

 private:
  void OnStart() override;
};

}  // namespace pg
