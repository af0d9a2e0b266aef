#include "backend/client/records.h"
#include "base/text.h"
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

// What is paid for each entry that this device has asked the account to remove, until it is paid. The request may
// arrive while its answer does not, as when the game is killed: an entry that is gone at the next download was
// removed by it and is paid then, and one that is still there is listed again.
constexpr char kOwedRewards[] = "owedInboxRewards";
constexpr char kEntry[] = "entry";

using OwedRewards = std::vector<SaveRecord>;

std::string Field(const SaveRecord& owed, const char* field) {
  const auto found = owed.find(field);
  return found == owed.end() ? "" : found->second;
}

int Amount(const SaveRecord& owed, const char* field) { return std::max(ParseInt(Field(owed, field)).value_or(0), 0); }

void SaveOwed(const std::function<void(OwedRewards&)>& change) {
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    OwedRewards owed = saved.Load<OwedRewards>(kOwedRewards);
    change(owed);
    if (owed.empty()) return saved.Delete(kOwedRewards);
    saved.Save(kOwedRewards, owed);
  });
}

void Drop(OwedRewards& owed, const std::string& entryPath) {
  std::erase_if(owed, [&](const SaveRecord& reward) { return Field(reward, kEntry) == entryPath; });
}

void Owe(const std::string& entryPath, const Message& message) {
  SaveOwed([&](OwedRewards& owed) {
    Drop(owed, entryPath);
    owed.push_back({{kEntry, entryPath},
                    {"type", std::to_string(static_cast<int>(message.type))},
                    {"coins", std::to_string(message.coinsReward)},
                    {"diamonds", std::to_string(message.diamondsReward)},
                    {"xp", std::to_string(message.xpReward)},
                    {"skin", message.skin ? message.skin->ItemKey() : ""}});
  });
}

// In the save that forgets what is owed. Nothing when nothing is owed for the entry.
void PayOwed(const std::string& entryPath, Vec3 from) {
  const ProfileChange change;
  const OwedRewards owed = ProfileSaveFile().Load<OwedRewards>(kOwedRewards);
  const auto reward = std::ranges::find_if(owed, [&](const SaveRecord& r) { return Field(r, kEntry) == entryPath; });
  if (reward == owed.end()) return;
  SaveOwed([&](OwedRewards& all) { Drop(all, entryPath); });

  BigManager& profile = *BigManager::singleton;
  if (const int coins = Amount(*reward, "coins")) profile.AddCoins(coins, from);
  if (const int diamonds = Amount(*reward, "diamonds")) profile.AddDiamonds(diamonds, from);
  if (const int xp = Amount(*reward, "xp")) profile.AddXP(xp);
  const std::string skin = Field(*reward, "skin");
  if (!skin.empty() && Service<Assets>().Find<const Skin>(InfoAddress(skin))) profile.UnlockSkin(skin);
  const auto type = MemberByNumber<MessagesType>(ParseInt(Field(*reward, "type")).value_or(0));
  if (type != MessagesType::youEndedMatch) Service<Audio>().Play("Reward");
}

// Pays what is owed for the entries that `inbox` no longer holds, and forgets it for those that it still holds.
void SettleOwed(const OwedRewards& owed, const backend::Snapshot& inbox, const std::string& uid,
                const std::set<std::string>& collecting) {
  const std::string inboxPath = paths::Messages(uid) + '/';
  for (const SaveRecord& reward : owed) {
    const std::string path = Field(reward, kEntry);
    if (!path.starts_with(inboxPath) || collecting.contains(path)) continue;
    if (inbox.HasChild(path.substr(inboxPath.size()))) {
      SaveOwed([&](OwedRewards& all) { Drop(all, path); });
    } else {
      PayOwed(path, feedback::RewardPoint());
    }
  }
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
  // Only a removal asked for before this download is sure to be in it.
  const OwedRewards owed = ProfileSaveFile().Load<OwedRewards>(kOwedRewards);
  const auto inbox = co_await DBreference.Get(paths::Messages(UserId()));
  if (Failed(inbox)) co_return;
  SettleOwed(owed, inbox.Result(), UserId(), collecting);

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

  // Removing what is absent succeeds too. So the entry is read first, and what is paid is what was there, or what an
  // earlier removal of it left owed.
  const auto entry = co_await DBreference.Get(path);
  bool removed = !Failed(entry);
  if (entry.Result().Exists()) {
    const std::optional<Message> owed = co_await ReadMessage(entry.Result());
    if (owed) Owe(path, *owed);
    removed = co_await Written(DBreference.Remove(path), "Removed Database-Entry: Message");
  }
  if (removed) {
    const ProfileChange change;
    PayOwed(path, from);
    RemoveFromStore(UserId(), path);
  }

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
