#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/shell/messages_manager.h"

namespace pg {

namespace ui {
class Picture;
}

// The inbox popup. It lists what the inbox holds when it opens.
class PopupMessages : public Component {
 public:
  std::vector<MessagePtr> allMessages;
  Ref<Object> messagesSpawn;
  Ref<Object> noInternetText;

  // Each carries a PopupMessagesListing.
  Template matchWon, matchAbandoned, matchIgnored;
  Template coinGift, diamondGift, xpGift, skinGift;
  Template seasonPlacement, seasonWin;

 private:
  void OnStart() override;
  const Template* RowFor(const Message& message) const;
};

// One message of the inbox. A label that its template lacks stays unset.
class PopupMessagesListing : public Component {
 public:
  MessagePtr message;
  int amount = 0;
  MessagesType type = MessagesType::gift;
  Ref<ui::Text> titleText, enemyText, mapText, buttonText, buttonAmountText, placementText;
  Ref<ui::Picture> mapBackground;
  Ref<ui::Picture> prizeIcon;  // Of a season prize, which may be of any kind.

  void CollectMessages();

 private:
  void OnStart() override;
  void ShowMatch(const char* title);
  void ShowGift();
  void ShowSeasonPrize();
  void LoadPicture(Ref<ui::Picture> picture, const std::string& address);
  Routine ShowPlacement();
};

}  // namespace pg
