#include "backend/client/balance_change.h"
#include "backend/client/crypto.h"
#include "backend/client/inbox_claim.h"
#include "backend/client/names.h"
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
#include "game/profile/account_backlog.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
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

// What is paid for each entry that this device has claimed from the account, until it is paid or forgotten. The claim
// is numbered in the save that owes its reward, before it is sent, and sent again at each download until it has an
// answer, so that a kill or a lost answer leaves it to the next start: paid if this claim took the entry, forgotten if
// another device's did or the entry has changed since. A record of before holds no claim, and neither does the
// removal that a service of before takes instead: the next download pays it if its entry is gone, and forgets it if
// the entry is there.
constexpr char kOwedRewards[] = "owedInboxRewards";
constexpr char kEntry[] = "entry";
constexpr char kClaim[] = "claim";    // Its number.
constexpr char kDevice[] = "device";  // The name that it is numbered under, which the device may change since.
constexpr char kToken[] = "token";    // Drawn with the number.
constexpr char kRead[] = "read";      // The entry's text as it was read.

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

std::optional<SaveRecord> OwedFor(const std::string& entryPath) {
  const OwedRewards owed = ProfileSaveFile().Load<OwedRewards>(kOwedRewards);
  const auto reward = std::ranges::find_if(owed, [&](const SaveRecord& r) { return Field(r, kEntry) == entryPath; });
  if (reward == owed.end()) return std::nullopt;
  return *reward;
}

bool IsToken(const std::string& text) {
  return backend::IsValidUserId(text) && text.size() <= backend::kMaxChangeTokenBytes;
}

std::optional<backend::InboxClaim> ClaimOf(const SaveRecord& owed) {
  const std::optional<int64_t> number = ParseInt64(Field(owed, kClaim));
  if (!number) return std::nullopt;
  std::string device = Field(owed, kDevice);
  if (device.empty()) device = ProfileSaveFile().Load<std::string>(save_key::kAccountDevice);
  // A damaged save file must not cost the claim: without a token it is taken as one of before.
  const std::string token = Field(owed, kToken);
  return backend::InboxClaim{.path = Field(owed, kEntry),
                             .device = std::move(device),
                             .number = *number,
                             .entry = Field(owed, kRead),
                             .token = IsToken(token) ? token : ""};
}

void Owe(const std::string& entryPath, const Message& message, const std::string& read) {
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    const std::string device = account_backlog::DeviceName(saved);
    const int number = std::max(saved.Load(save_key::kInboxClaimNumber, 0), 0) + 1;
    saved.Save(save_key::kInboxClaimNumber, number);
    OwedRewards owed = saved.Load<OwedRewards>(kOwedRewards);
    Drop(owed, entryPath);
    owed.push_back({{kEntry, entryPath},
                    {"type", std::to_string(static_cast<int>(message.type))},
                    {"coins", std::to_string(message.coinsReward)},
                    {"diamonds", std::to_string(message.diamondsReward)},
                    {"xp", std::to_string(message.xpReward)},
                    {"skin", message.skin ? message.skin->ItemKey() : ""},
                    {kClaim, std::to_string(number)},
                    {kDevice, device},
                    {kToken, backend::RandomHex(8)},
                    {kRead, read}});
    saved.Save(kOwedRewards, owed);
  });
}

void Forget(const std::string& entryPath) {
  SaveOwed([&](OwedRewards& all) { Drop(all, entryPath); });
}

// In the save that forgets what is owed. Nothing when nothing is owed for the entry.
void PayOwed(const std::string& entryPath, Vec3 from) {
  const ProfileChange change;
  const std::optional<SaveRecord> reward = OwedFor(entryPath);
  if (!reward) return;
  Forget(entryPath);

  BigManager& profile = *BigManager::singleton;
  if (const int coins = Amount(*reward, "coins")) profile.AddCoins(coins, from);
  if (const int diamonds = Amount(*reward, "diamonds")) profile.AddDiamonds(diamonds, from);
  if (const int xp = Amount(*reward, "xp")) profile.AddXP(xp);
  const std::string skin = Field(*reward, "skin");
  if (!skin.empty() && Service<Assets>().Find<const Skin>(InfoAddress(skin))) profile.UnlockSkin(skin);
  const auto type = MemberByNumber<MessagesType>(ParseInt(Field(*reward, "type")).value_or(0));
  if (type != MessagesType::youEndedMatch) Service<Audio>().Play("Reward");
}

// For the rewards owed without a claim: pays those whose entries `inbox` no longer holds, and forgets those whose
// entries it still holds.
void SettleUnclaimed(const OwedRewards& owed, const backend::Snapshot& inbox, const std::string& uid,
                     const std::set<std::string>& collecting) {
  const std::string inboxPath = paths::Messages(uid) + '/';
  for (const SaveRecord& reward : owed) {
    const std::string path = Field(reward, kEntry);
    if (!path.starts_with(inboxPath) || collecting.contains(path) || ClaimOf(reward)) continue;
    if (inbox.HasChild(path.substr(inboxPath.size()))) {
      Forget(path);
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
  // The claims first, so that the download lists what they leave. One that is being collected is answered there.
  const std::string inboxPath = paths::Messages(UserId()) + '/';
  for (const SaveRecord& reward : ProfileSaveFile().Load<OwedRewards>(kOwedRewards)) {
    const std::string path = Field(reward, kEntry);
    if (!ClaimOf(reward) || !path.starts_with(inboxPath) || collecting.contains(path)) continue;
    const bool settled = co_await SettleClaim(path, feedback::RewardPoint());
    if (!settled) co_return;
  }
  // Only a removal asked for before this download is sure to be in it.
  const OwedRewards owed = ProfileSaveFile().Load<OwedRewards>(kOwedRewards);
  const auto inbox = co_await DBreference.Get(paths::Messages(UserId()));
  if (Failed(inbox)) co_return;
  SettleUnclaimed(owed, inbox.Result(), UserId(), collecting);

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

  // Another device may collect the same entry, and removing what is absent succeeds too. So the entry is read first,
  // what is owed is what was there, or what an earlier claim of it left owed, and it is paid only if the claim takes
  // it.
  bool settled = false;
  if (!OwedFor(path)) {
    const auto entry = co_await DBreference.Get(path);
    const bool there = !Failed(entry) && entry.Result().Exists();
    settled = !Failed(entry) && !there;
    std::optional<Message> owed;
    if (there) owed = co_await ReadMessage(entry.Result());
    if (owed) {
      Owe(path, *owed, entry.Result().Text());
    } else if (there) {
      settled = co_await Written(DBreference.Remove(path), "Removed Database-Entry: Message");
    }
  }
  if (OwedFor(path)) settled = co_await SettleClaim(path, from);
  if (settled) RemoveFromStore(UserId(), path);

  bool rowDone = settled;
  if (IsAboutAMatch(*message)) rowDone = co_await RemoveEndedMatch(message->enemyUID);
  if (!settled || !rowDone) feedback::Banner(feedback::kConnectionFailed);
  if (rowDone && row) row->Destroy();
  collecting.erase(path);
}

// Gives whether the entry is settled: paid, or taken by another device. Without a claim, or with a service of before
// that knows no claims, the entry is removed and paid as the version before did.
RoutineOf<bool> BackendManager::SettleClaim(std::string path, Vec3 from) {
  const std::optional<SaveRecord> owed = OwedFor(path);
  if (!owed) co_return true;
  if (const std::optional<backend::InboxClaim> claim = ClaimOf(*owed)) {
    const std::string argument = claim->ToText();
    const auto call = co_await functions.Call(backend::kClaimInboxEntry, argument);
    const bool known = !call.IsFaulted() || call.Fault().code != backend::ErrorCode::notFound;
    if (known && Failed(call) && !IsRefusedForGood(call.Fault())) co_return false;
    if (known) {
      if (call.Succeeded() && call.Result() == backend::kClaimTaken) {
        PayOwed(path, from);
      } else {
        Forget(path);
      }
      LogInfo("Claimed Database-Entry: Message {}", call.Succeeded() ? call.Result() : "refused");
      co_return true;
    }
  }
  const bool removed = co_await Written(DBreference.Remove(path), "Removed Database-Entry: Message");
  if (removed) PayOwed(path, from);
  co_return removed;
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
