/*
 * Keeps a list of inbox messages, part of it written to the profile save, and runs a queue of
 * short texts through one banner. Saved messages pass through flat string records in both
 * directions, and the whole list is written again when an entry is added to it or removed. Texts
 * take a separate path: ShowMessage appends to messagesWaiting and starts RunBanner if it is not
 * already running, and that routine drains the queue through ShowFirstText. UiMessagesButton reads
 * the sizes of both lists through the singleton.
 */
#include "game/shell/messages_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "game/profile/save_keys.h"
#include "game/shell/badge.h"

namespace pg {
namespace {

// Where the parts of the banner wait, in canvas units.
constexpr float kHiddenY = 520;
constexpr float kSideX = 1200;

// The keys must stay the ones FromRecord reads. Level and skin are stored by name, with an empty
// string for none, and are looked up again by that name on loading.
SaveRecord ToRecord(const Message& message) {
  return {{"type", std::to_string(static_cast<int>(message.type))},
          {"enemy", message.enemy},
          {"enemyUID", message.enemyUID},
          {"lvl", message.lvl ? message.lvl->name : ""},
          {"time", std::to_string(ToUnixMilliseconds(message.time))},
          {"index", message.index},
          {"coins", std::to_string(message.coinsReward)},
          {"diamonds", std::to_string(message.diamondsReward)},
          {"xp", std::to_string(message.xpReward)},
          {"skin", message.skin ? message.skin->name : ""}};
}

// Null for a record of an unknown type.
MessagePtr FromRecord(SaveRecord record) {
  // A missing or unreadable number becomes -1. A number without a member gives null, so
  // LoadMessages drops that record and keeps the rest.
  const auto type = MemberByNumber<MessagesType>(ParseInt(record["type"]).value_or(-1));
  if (!type) return nullptr;
  Assets& assets = Service<Assets>();
  // Unreadable amounts and times fall back to 0, so one bad field does not cost the whole message.
  return std::make_shared<Message>(Message{.type = *type,
                                           .enemy = record["enemy"],
                                           .enemyUID = record["enemyUID"],
                                           .lvl = assets.Find<const Level>(record["lvl"]),
                                           .time = FromUnixMilliseconds(ParseInt64(record["time"]).value_or(0)),
                                           .index = record["index"],
                                           .coinsReward = ParseInt(record["coins"]).value_or(0),
                                           .diamondsReward = ParseInt(record["diamonds"]).value_or(0),
                                           .xpReward = ParseInt(record["xp"]).value_or(0),
                                           .skin = assets.Find<const Skin>(record["skin"])});
}

}  // namespace

void MessagesManager::OnCreate() {
  messageParent->SetActive(false);
  if (singleton.Claim(*this)) Owner().KeepAcrossScenes();
}

void MessagesManager::OnStart() { LoadMessages(); }

// Once in a run: a full disk fails every write, and the game goes on from memory.
void MessagesManager::OnUpdate() {
  // The exchange is reached only when a failure was taken, so the flag is set by the first failure
  // and not before it.
  if (Service<SaveStore>().TakeWriteFailure() && !std::exchange(warnedOfSaving, true)) {
    ShowMessage("Your progress cannot be saved");
  }
}

void MessagesManager::LoadMessages() {
  messages.clear();
  for (const SaveRecord& record : ProfileSaveFile().Load<std::vector<SaveRecord>>(save_key::kMessages)) {
    if (MessagePtr message = FromRecord(record)) messages.push_back(std::move(message));
  }
}

// Writes the complete list, not a change to it. Entries in messagesUnsaved are left out.
void MessagesManager::SaveMessages() const {
  std::vector<SaveRecord> records;
  for (const MessagePtr& message : messages) records.push_back(ToRecord(*message));
  ProfileSaveFile().Save(save_key::kMessages, records);
}

// Empties both lists but refills only the saved one.
void MessagesManager::ReloadMessages() {
  LoadMessages();
  messagesUnsaved.clear();
}

void MessagesManager::AddMessage(MessagesType type, bool offlineSaved, bool show, std::string enemy,
                                 std::string enemyUID, int coins, int diamonds, int xp, SkinPtr s, LevelPtr lvl,
                                 std::string index) {
  LogInfo("adding Message of type: {}", MemberName(type));
  const auto message = std::make_shared<Message>(Message{.type = type,
                                                         .enemy = std::move(enemy),
                                                         .enemyUID = std::move(enemyUID),
                                                         .lvl = std::move(lvl),
                                                         .time = Now(),
                                                         .index = std::move(index),
                                                         .coinsReward = coins,
                                                         .diamondsReward = diamonds,
                                                         .xpReward = xp,
                                                         .skin = std::move(s)});
  if (offlineSaved) {
    messages.push_back(message);
    SaveMessages();
  } else {
    messagesUnsaved.push_back(message);
    LogInfo("Message added to unsaved List: {} - {}", message->enemy, coins);
  }

  // The notice is separate from the inbox entry: a season reward of 50 coins and 0 diamonds is
  // added without one.
  if (show && type == MessagesType::seasonReward && diamonds > 0) ShowMessage("You recieved a price!");
  if (show && type == MessagesType::gift) ShowMessage("A gift is waiting!");
}

// Compares pointers, so another message with equal fields stays. The parameter is a copy because a
// reference to an element of the list would change while the erase shifts the elements.
void MessagesManager::RemoveMessage(MessagePtr m) {
  LogInfo("Removing Message: {} - {}", m->enemy, m->coinsReward);
  if (std::erase(messages, m) > 0) SaveMessages();
  std::erase(messagesUnsaved, m);
}

void MessagesManager::ShowMessage(const std::string& message) {
  LogInfo("Show Message: {}", message);
  // The text on the banner counts as waiting too, because ShowFirstText takes it out of the queue
  // only after it has left.
  if (std::ranges::find(messagesWaiting, message) != messagesWaiting.end()) return;
  messagesWaiting.push_back(message);
  // Keeps a single banner routine at a time; a running one finds the new text in its loop. The
  // text must be queued first, since RunBanner ends at once on an empty queue.
  if (banner.IsCompleted()) banner = StartRoutine(RunBanner());
}

// A text that arrives while the background leaves begins a new showing.
Routine MessagesManager::RunBanner() {
  while (!messagesWaiting.empty()) {
    messageParent->SetActive(true);
    showMessageActive = true;
    messageBackground->SetLocalPosition({0, kHiddenY, 0});
    TweenMoveLocalY(*messageBackground, 0, 0.7f).Eased(Ease::OutQuint);

    // The first text waits a little for the background to come in. Those that follow start at
    // once, as the background is already there.
    co_await ShowFirstText(0.25f);
    while (!messagesWaiting.empty()) co_await ShowFirstText(0);

    TweenMoveLocalY(*messageBackground, kHiddenY, 0.5f).Eased(Ease::InQuint);
    // Longer than the 0.5 s slide, so the background is out of view before its parent is hidden.
    co_await Wait(0.75f);
    showMessageActive = false;
    messageParent->SetActive(false);
  }
}

Routine MessagesManager::ShowFirstText(float delay) {
  messageText->text = messagesWaiting.front();
  messageCurrentlyActive = true;
  // The previous text leaves in 0.73 s but is waited for only 0.7 s, so its tween may still be
  // running and would pull the new text along.
  CancelTweens(*messageUi);
  messageUi->SetLocalPosition({kSideX, 0, 0});
  if (delay > 0) co_await Wait(delay);

  Service<Audio>().Play("Message");
  TweenMoveLocalX(*messageUi, 0, 0.93f).Eased(Ease::OutBack);
  co_await Wait(0.7f + 1.3f);  // Arriving, then holding.
  TweenMoveLocalX(*messageUi, -kSideX, 0.73f).Eased(Ease::InBack);
  co_await Wait(0.7f);

  // Removed by position, which holds because ShowMessage only appends. A text without a delay has
  // taken 2 + 0.7 = 2.7 s by now.
  messagesWaiting.erase(messagesWaiting.begin());
  messageCurrentlyActive = false;
}

void UiMessagesButton::OnUpdate() {
  const MessagesManager* inbox = MessagesManager::singleton;
  ShowBadgeCount(countText, inbox ? inbox->messages.size() + inbox->messagesUnsaved.size() : 0);
}

}  // namespace pg
