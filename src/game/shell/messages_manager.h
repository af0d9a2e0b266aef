#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"
#include "engine/core/singleton.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Text;
}

// A reward or a notice that waits in the inbox.
struct Message {
  MessagesType type = MessagesType::enemyEndedMatch;
  std::string enemy;  // The opponent's display name.
  std::string enemyUID;
  LevelPtr lvl;
  DateTime time;
  DateTime timeEnd;
  std::string index;  // The key of a gift's entry on the backend.
  int coinsReward = 0;
  int diamondsReward = 0;
  int xpReward = 0;
  SkinPtr skin;
};
using MessagePtr = std::shared_ptr<const Message>;

// Keeps the inbox and shows short notices on a banner. It survives scene changes.
class MessagesManager : public Component {
 public:
  static inline Singleton<MessagesManager> singleton;

  std::vector<MessagePtr> messages;         // Saved.
  std::vector<MessagePtr> messagesUnsaved;  // Rebuilt from the backend at each download.

  void AddMessage(MessagesType type, bool offlineSaved, bool show, std::string enemy, std::string enemyUID, int coins,
                  int diamonds, int xp, SkinPtr s, LevelPtr lvl, std::string index);
  void RemoveMessage(MessagePtr m);
  void ReloadMessages();

  Ref<Object> messageParent;
  Ref<Object> messageBackground;
  Ref<Object> messageUi;
  Ref<ui::Text> messageText;
  std::vector<std::string> messagesWaiting;  // The first is the one being shown.
  bool showMessageActive = false;
  bool messageCurrentlyActive = false;

  // A text that is already waiting is dropped.
  void ShowMessage(const std::string& message);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void LoadMessages();
  void SaveMessages() const;
  Routine RunBanner();
  Routine ShowFirstText(float delay);

  RoutineHandle banner;
  bool warnedOfSaving = false;
};

// The inbox button's badge.
class UiMessagesButton : public Component {
 public:
  Ref<ui::Text> countText;

 private:
  void OnUpdate() override;
};

}  // namespace pg
