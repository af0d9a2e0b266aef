#include "backend/client/records.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/menus/bonus_code.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/online/match_list.h"
#include "game/online/requests.h"
#include "game/profile/big_manager.h"
#include "game/shell/messages_manager.h"

namespace pg {
namespace {

using backend::InboxEntry;
using backend::MatchEntry;

constexpr int kSurrenderXp = 50;
constexpr int kDeclineXp = 10;

bool IsAboutAMatch(const Message& message) {
  return message.type != MessagesType::gift && message.type != MessagesType::seasonReward;
}

RoutineOf<std::optional<Message>> ReadMatchResult(InboxEntry entry) {
  Message message{.type = MessagesType::youEndedMatch, .enemyUID = entry.id};
  message.lvl = co_await LoadAsset<const Level>(LevelAddress(entry.match.map));
  if (!message.lvl) {
    LogWarning("Skipped a match result on the unknown course {}", entry.match.map);
    co_return std::nullopt;
  }
  const int deposit = BigManager::singleton->depositFee;
  if (entry.match.state == MatchEntry::kSurrendered) {
    message.type = MessagesType::enemyEndedMatch;
    message.coinsReward = message.lvl->winAmount + 2 * deposit;
    message.xpReward = kSurrenderXp;
  } else if (entry.match.state == MatchEntry::kDeclined) {
    message.type = MessagesType::enemyIgnoredMatch;
    message.coinsReward = message.lvl->feeAmount + deposit;
    message.xpReward = kDeclineXp;
  }
  message.enemy = co_await ReadUsernameOrId(entry.id);
  co_return message;
}

// Nothing for an entry that cannot be read.
RoutineOf<std::optional<Message>> ReadMessage(backend::Snapshot child) {
  const std::optional<InboxEntry> entry = InboxEntry::Parse(child.Key(), child.Text());
  if (!entry) co_return std::nullopt;
  if (entry->kind == InboxEntry::Kind::match) co_return co_await ReadMatchResult(*entry);

  const bool gift = entry->kind == InboxEntry::Kind::gift;
  Message message{.type = gift ? MessagesType::gift : MessagesType::seasonReward,
                  .index = entry->id,
                  .coinsReward = entry->reward.coins,
                  .diamondsReward = entry->reward.diamonds,
                  .xpReward = entry->reward.xp};
  if (!entry->reward.skin.empty()) message.skin = co_await LoadAsset<const Skin>(InfoAddress(entry->reward.skin));
  co_return message;
}

std::string EntryPath(const std::string& uid, const Message& message) {
  if (IsAboutAMatch(message)) return paths::MatchMessage(uid, message.enemyUID);
  return message.type == MessagesType::gift ? paths::GiftMessage(uid, message.index) : paths::SeasonRewardMessage(uid);
}

void Pay(const Message& message, Vec3 from) {
  const ProfileChange change;
  BigManager& profile = *BigManager::singleton;
  if (message.coinsReward > 0) profile.AddCoins(message.coinsReward, from);
  if (message.diamondsReward > 0) profile.AddDiamonds(message.diamondsReward, from);
  if (message.xpReward > 0) profile.AddXP(message.xpReward);
  if (message.skin) profile.UnlockSkin(*message.skin);
  if (message.type != MessagesType::youEndedMatch) Service<Audio>().Play("Reward");
}

// By entry rather than by identity: a download may have replaced the record since its row was made.
void RemoveFromStore(const std::string& uid, const std::string& entryPath) {
  MessagesManager& store = *MessagesManager::singleton;
  for (const auto& list : {store.messagesUnsaved, store.messages}) {
    for (const MessagePtr& message : list) {
      if (EntryPath(uid, *message) == entryPath) store.RemoveMessage(message);
    }
  }
}

bool HasEnded(std::string_view matchEntry) {
  const std::optional<MatchEntry> match = MatchEntry::Parse(matchEntry);
  return !match || match->state < MatchEntry::kWaiting;
}

void ShowBonuscodeAnswer(ui::Text* label, const std::string& answer) {
  LogInfo("Server Response: {}", answer);
  if (answer == backend::kBonuscodeSuccess) {
    LogInfo("Bonuscode SUCCESS!");
    feedback::SetText(label, "Success!\nCheck your ingame inbox", feedback::kGreen);
  } else if (answer == backend::kBonuscodeUsed) {
    LogInfo("Bonuscode already used!");
    feedback::SetText(label, "You already used this code");
  } else {
    LogInfo("Bonuscode invalid!");
    feedback::SetText(label, "Invalid code");
  }
}

}  // namespace

void BackendManager::ListenToInbox() {
  const auto check = std::bind_front(&BackendManager::CheckMessages, this);
  inboxWatch.Listen(paths::Messages(UserId()), {check, check, check});
}

void BackendManager::ForgetInbox() {
  inboxWatch.Stop();
  messagesListBlock = false;
  collecting.clear();
  if (MessagesManager::singleton) MessagesManager::singleton->ReloadMessages();
}

void BackendManager::CheckMessages(const backend::ChildEvent&) { GetMessages(); }

void BackendManager::GetMessages() {
  if (messagesListBlock) return;
  StartForAccount(BlockTriggerMessages());
  inboxWatch.ReplaceDownload(StartForAccount(GetMessageTask()));
}

Routine BackendManager::BlockTriggerMessages() {
  messagesListBlock = true;
  co_await Wait(kListBlockTime);
  messagesListBlock = false;
  const bool missed = co_await inboxWatch.MissedChange();
  if (missed) GetMessages();
}

Routine BackendManager::GetMessageTask() {
  LogInfo("Downloading Messages");
  const auto inbox = co_await DBreference.Get(paths::Messages(UserId()));
  if (Failed(inbox)) co_return;

  std::vector<Message> downloaded;
  for (const backend::Snapshot& child : inbox.Result().Children()) {
    LogInfo("Message: {} - {}", child.Key(), child.Text());
    const std::optional<Message> message = co_await ReadMessage(child);
    if (message) downloaded.push_back(*message);
  }

  // The store changes in one step, so it is never seen half filled.
  inboxWatch.NoteDownloaded(inbox.Result());
  MessagesManager& store = *MessagesManager::singleton;
  store.ReloadMessages();
  for (const Message& m : downloaded) {
    if (!IsAboutAMatch(m)) LogInfo("Add the {}", m.type == MessagesType::gift ? "gift" : "SeasonReward");
    store.AddMessage(m.type, false, !IsAboutAMatch(m), m.enemy, m.enemyUID, m.coinsReward, m.diamondsReward, m.xpReward,
                     m.skin, m.lvl, m.index);
  }
}

void BackendManager::CollectMessage(MessagePtr message, Ref<Object> row) {
  StartForAccount(CollectMessageTask(std::move(message), row));
}

Routine BackendManager::CollectMessageTask(MessagePtr message, Ref<Object> row) {
  const std::string path = EntryPath(UserId(), *message);
  if (!collecting.insert(path).second) co_return;
  const Vec3 from = row && IsAboutAMatch(*message) ? row->Position() : feedback::RewardPoint();

  // Removing what is absent succeeds too. So the entry is read first, and what is paid is what was there.
  const auto entry = co_await DBreference.Get(path);
  bool removed = !Failed(entry);
  if (entry.Result().Exists()) {
    const std::optional<Message> owed = co_await ReadMessage(entry.Result());
    removed = co_await Written(DBreference.Remove(path), "Removed Database-Entry: Message");
    if (removed && owed) Pay(*owed, from);
  }
  if (removed) RemoveFromStore(UserId(), path);

  bool rowDone = removed;
  if (IsAboutAMatch(*message)) rowDone = co_await RemoveEndedMatch(message->enemyUID);
  if (!removed || !rowDone) feedback::Banner(feedback::kConnectionFailed);
  if (rowDone && row) row->Destroy();
  collecting.erase(path);
}

// Leaves a match alone that the two have begun since.
RoutineOf<bool> BackendManager::RemoveEndedMatch(std::string enemyUID) {
  if (HasBeenGivenUp(enemyUID)) UnlistMatch(enemyUID);
  const std::string path = paths::Match(UserId(), enemyUID);
  const auto match = co_await DBreference.Get(path);
  if (Failed(match)) co_return false;
  if (!match.Result().Exists() || !HasEnded(match.Result().Text())) co_return true;
  co_return co_await Written(DBreference.Remove(path), "Removed Database-Entry: Own Match");
}

void BackendManager::CheckBonuscode(const std::string& code) { StartRoutine(BonuscodeTask(code)); }

Routine BackendManager::BonuscodeTask(std::string bonuscode) {
  const Ref<PopupEnterBonuscode> popup = FindFirst<PopupEnterBonuscode>();
  const auto call = co_await functions.Call(backend::kCheckBonuscode, bonuscode);
  feedback::CloseLoading();
  if (!popup) co_return;
  popup->currentlyChecking = popup->loadingOpen = false;
  if (call.IsFaulted()) {
    feedback::SetText(popup->errorText, feedback::kConnectionFailed);
  } else {
    ShowBonuscodeAnswer(popup->errorText, call.Result());
  }
}

}  // namespace pg
