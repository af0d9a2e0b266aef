/*
 * Keeps two lists in the profile's save file of what the account is still owed: names of fields to
 * write, and records of balance changes. A field goes in through Add, becomes a write through
 * WriteFor, and leaves with Remove. A change goes in through AddChange, has its number when
 * NextChange hands it out, and leaves with Confirm. UnconfirmedOf adds up the changes still kept,
 * which is how WriteFor can tell a balance as it was before them.
 */
#include "game/profile/account_backlog.h"

#include "backend/client/client.h"
#include "backend/client/crypto.h"
#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "base/text.h"
#include "engine/core/save_store.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

namespace paths = backend::paths;

constexpr char kUnlockedSkins[] = "unlockedSkins/";
constexpr char kUnlockedCampaignLevels[] = "unlockedCampaignLevels/";
constexpr char kWorn[] = "worn/";

// The key after `prefix`, when `field` starts with that. A damaged save file must not lead a write elsewhere.
std::optional<std::string> After(const std::string& field, std::string_view prefix) {
  if (!field.starts_with(prefix)) return std::nullopt;
  std::string key = field.substr(prefix.size());
  return backend::IsValidIdentifier(key) ? std::optional(std::move(key)) : std::nullopt;
}

// A restore that is still to come merges what the account has with what is kept meanwhile.
bool AccountKeepsUp(const SaveDocument& saved) {
  // With nobody signed in the account is null and the check ends there; a profile without a saved
  // owner equals no user id, so it gives false too.
  const backend::AccountRef account = Service<backend::Client>().CurrentUser();
  return account && saved.Find<std::string>(save_key::kProfileOwner) == account->UserId;
}

constexpr char kField[] = "field";
constexpr char kAmount[] = "amount";
constexpr char kNumber[] = "number";
constexpr char kToken[] = "token";
constexpr char kRun[] = "run";

// 64 bits: no two changes of one account meet by chance.
constexpr std::size_t kTokenBytes = 8;

using Changes = std::vector<SaveRecord>;

std::int64_t AmountOf(const SaveRecord& change) {
  const auto amount = change.find(kAmount);
  return amount == change.end() ? 0 : ParseInt64(amount->second).value_or(0);
}

// 0 stands for not yet numbered, so not yet handed out by NextChange; real numbers start at 1.
std::int64_t NumberOf(const SaveRecord& change) {
  const auto number = change.find(kNumber);
  return number == change.end() ? 0 : ParseInt64(number->second).value_or(0);
}

std::string TextOf(const SaveRecord& change, const char* key) {
  const auto text = change.find(key);
  return text == change.end() ? std::string() : text->second;
}

bool IsOf(const SaveRecord& change, const std::string& balance) {
  const auto field = change.find(kField);
  return field != change.end() && field->second == balance;
}

// Also the test whether a record's field is a balance at all: NextChange drops the records for
// which this gives nothing.
std::optional<std::string> BalancePath(const SaveRecord& change, const std::string& uid) {
  using namespace account_field;
  if (IsOf(change, kCoins)) return paths::UserCoins(uid);
  if (IsOf(change, kDiamonds)) return paths::UserDiamonds(uid);
  if (IsOf(change, kXp)) return paths::UserXp(uid);
  return std::nullopt;
}

}  // namespace

namespace account_field {

std::string UnlockedSkin(const std::string& itemKey) { return kUnlockedSkins + itemKey; }

std::string UnlockedCampaignLevel(const std::string& level) { return kUnlockedCampaignLevels + level; }

std::string Worn(SkinType type) { return kWorn + std::string(MemberName(type)); }

}  // namespace account_field

namespace account_backlog {

bool Add(SaveDocument& saved, const std::string& field) {
  if (!AccountKeepsUp(saved)) return false;
  auto fields = saved.Load<std::vector<std::string>>(save_key::kAccountBacklog);
  if (std::ranges::find(fields, field) == fields.end()) {
    fields.push_back(field);
    saved.Save(save_key::kAccountBacklog, fields);
  }
  return true;
}

bool Add(const std::string& field) {
  bool added = false;
  ProfileSaveFile().Edit([&](SaveDocument& saved) { added = Add(saved, field); });
  return added;
}

std::vector<std::string> Fields() {
  return ProfileSaveFile().Load<std::vector<std::string>>(save_key::kAccountBacklog);
}

bool Owes(const std::string& field) {
  const SaveDocument saved = ProfileSaveFile().Read();
  const auto changes = saved.Load<Changes>(save_key::kAccountChanges);
  return std::ranges::count(saved.Load<std::vector<std::string>>(save_key::kAccountBacklog), field) > 0 ||
         std::ranges::any_of(changes, [&](const SaveRecord& change) { return IsOf(change, field); });
}

bool IsEmpty() {
  // The presence of the keys is enough, since the functions here delete a list's key instead of
  // saving an empty list.
  const SaveFile saved = ProfileSaveFile();
  return !saved.Has(save_key::kAccountBacklog) && !saved.Has(save_key::kAccountChanges);
}

std::optional<AccountWrite> WriteFor(const std::string& field, const std::string& uid, const BigManager& profile) {
  using namespace account_field;
  // What was owed before the changes that are still to go.
  const auto confirmed = [&](int balance) {
    // With 500 coins in the profile and unconfirmed changes of +30 and -10 this gives 480; the
    // changes bring the account to 500 when they are applied after it.
    return int64_t{balance} - UnconfirmedOf(ProfileSaveFile().Read(), field).sum;
  };
  if (field == kCoins) return AccountWrite{paths::UserCoins(uid), confirmed(profile.coins)};
  if (field == kDiamonds) return AccountWrite{paths::UserDiamonds(uid), confirmed(profile.diamonds)};
  if (field == kXp) return AccountWrite{paths::UserXp(uid), confirmed(profile.currentXP)};
  if (const auto item = After(field, kUnlockedSkins)) return AccountWrite{paths::UnlockedSkin(uid, *item), 0};
  if (const auto level = After(field, kUnlockedCampaignLevels)) {
    return AccountWrite{paths::UnlockedCampaignLevel(uid, *level), 0};
  }
  for (const SkinType type : {SkinType::Ball, SkinType::Hat}) {
    if (field != Worn(type)) continue;
    // The wardrobe deletes the key of a hat taken off, which the account keeps as the empty text.
    const char* key = type == SkinType::Hat ? save_key::kHat : save_key::kSkin;
    return AccountWrite{paths::WornSkin(uid, MemberName(type)), ProfileSaveFile().Load<std::string>(key)};
  }
  return std::nullopt;
}

void Remove(const std::string& field) {
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    auto fields = saved.Load<std::vector<std::string>>(save_key::kAccountBacklog);
    std::erase(fields, field);
    if (fields.empty()) {
      saved.Delete(save_key::kAccountBacklog);
    } else {
      saved.Save(save_key::kAccountBacklog, fields);
    }
  });
}

bool AddChange(SaveDocument& saved, const std::string& balance, std::int64_t amount, const std::string& run) {
  if (!AccountKeepsUp(saved)) return false;
  auto changes = saved.Load<Changes>(save_key::kAccountChanges);
  // One that has not been sent yet takes more, up to what one change may be, and keeps its token.
  const auto last = std::ranges::find_if(changes.rbegin(), changes.rend(),
                                         [&](const SaveRecord& change) { return IsOf(change, balance); });
  // Only the newest change of the balance is considered. One with a number may have been sent, so
  // its amount must stay as it is; an empty `run` never matches, so changes without a run stay
  // apart.
  if (last != changes.rend() && NumberOf(*last) == 0 && !run.empty() && TextOf(*last, kRun) == run) {
    const std::int64_t sum = AmountOf(*last) + amount;
    if (std::abs(sum) <= backend::kMaxBalanceChange) {
      (*last)[kAmount] = std::to_string(sum);
      // Nothing is left for the loop below. When the sum would pass the limit, the older change
      // stays as it was and the whole amount goes into new records.
      amount = 0;
    }
  }
  while (amount != 0) {
    // If the limit were 100, 250 would become 100, 100 and 50, and -250 the same with minus signs;
    // each part gets its own token.
    const std::int64_t part = std::clamp(amount, -backend::kMaxBalanceChange, backend::kMaxBalanceChange);
    changes.push_back(
        {{kField, balance}, {kAmount, std::to_string(part)}, {kToken, backend::RandomHex(kTokenBytes)}, {kRun, run}});
    amount -= part;
  }
  // Earning 50 and spending 50 within a run can leave an unnumbered 0, which need not be sent. A
  // numbered one stays until it is confirmed.
  std::erase_if(changes, [](const SaveRecord& change) { return AmountOf(change) == 0 && NumberOf(change) == 0; });
  if (changes.empty()) {
    saved.Delete(save_key::kAccountChanges);
  } else {
    saved.Save(save_key::kAccountChanges, changes);
  }
  return true;
}

std::optional<backend::BalanceChange> NextChange(const std::string& uid) {
  std::optional<backend::BalanceChange> next;
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    auto changes = saved.Load<Changes>(save_key::kAccountChanges);
    // A damaged save file must not lead a change elsewhere.
    std::erase_if(changes, [&](const SaveRecord& change) { return !BalancePath(change, uid); });
    if (changes.empty()) return saved.Delete(save_key::kAccountChanges);

    // A reference into `changes`, so the number and token set below are part of what is saved.
    // Later records are not touched, so an unnumbered one can still grow.
    SaveRecord& oldest = changes.front();
    const std::string device = DeviceName(saved);
    if (NumberOf(oldest) <= 0) {
      // The counter is kept apart from the list, so numbers go on rising after the list has
      // emptied: with 4 saved the next is 5. A missing or negative counter gives 1.
      const int number = std::max(saved.Load(save_key::kAccountChangeNumber, 0), 0) + 1;
      saved.Save(save_key::kAccountChangeNumber, number);
      oldest[kNumber] = std::to_string(number);
    }
    const std::int64_t amount = std::clamp(AmountOf(oldest), -backend::kMaxBalanceChange, backend::kMaxBalanceChange);
    std::string token = TextOf(oldest, kToken);
    // Must follow the numbering, as a replacement token is made from the device name, number,
    // field and amount. The same four give the same 16 characters.
    if (!backend::IsValidUserId(token) || token.size() > backend::kMaxChangeTokenBytes) {
      // A change of the version before, which drew none: one that its copies draw alike.
      token = backend::Digest(fmt::format("{} {} {} {}", device, NumberOf(oldest), TextOf(oldest, kField), amount))
                  .substr(0, 2 * kTokenBytes);
      oldest[kToken] = token;
    }
    saved.Save(save_key::kAccountChanges, changes);
    next = backend::BalanceChange{.path = *BalancePath(oldest, uid),
                                  .amount = amount,
                                  .device = device,
                                  .number = NumberOf(oldest),
                                  .token = std::move(token)};
  });
  return next;
}

std::string DeviceName(SaveDocument& saved) {
  std::string device = saved.Load<std::string>(save_key::kAccountDevice);
  // Drawn only when the name is missing or invalid. `saved` must be the document of an edit, or
  // the new name would be lost and the next call would draw another.
  if (!backend::IsValidUserId(device)) saved.Save(save_key::kAccountDevice, device = backend::RandomHex(8));
  return device;
}

// `number` must be above 0: records not yet numbered read as 0, so a 0 would remove them all. A
// number that no record has removes nothing.
void Confirm(SaveDocument& saved, std::int64_t number) {
  auto changes = saved.Load<Changes>(save_key::kAccountChanges);
  std::erase_if(changes, [&](const SaveRecord& change) { return NumberOf(change) == number; });
  if (changes.empty()) {
    saved.Delete(save_key::kAccountChanges);
  } else {
    saved.Save(save_key::kAccountChanges, changes);
  }
}

// Name, counter and numbers must change together. A change numbered 7 under the old name loses
// that number, and NextChange counts from 1 again under the new one; the tokens stay, so each
// remains the same change.
void TakeNewDeviceName(SaveDocument& saved) {
  saved.Save(save_key::kAccountDevice, backend::RandomHex(kTokenBytes));
  saved.Delete(save_key::kAccountChangeNumber);
  auto changes = saved.Load<Changes>(save_key::kAccountChanges);
  for (SaveRecord& change : changes) change.erase(kNumber);
  if (!changes.empty()) saved.Save(save_key::kAccountChanges, changes);
}

std::string NewRun() { return backend::RandomHex(kTokenBytes); }

// The sum takes in numbered and unnumbered changes alike, but only a number, or the balance named
// as a field, sets `underway`. With +30 numbered 4 and +20 unnumbered it gives 50 and true; after
// Confirm of 4 it gives 20 and false.
Unconfirmed UnconfirmedOf(const SaveDocument& saved, const std::string& balance) {
  Unconfirmed unconfirmed{
      .underway = std::ranges::count(saved.Load<std::vector<std::string>>(save_key::kAccountBacklog), balance) > 0};
  for (const SaveRecord& change : saved.Load<Changes>(save_key::kAccountChanges)) {
    if (!IsOf(change, balance)) continue;
    unconfirmed.sum += AmountOf(change);
    unconfirmed.underway = unconfirmed.underway || NumberOf(change) > 0;
  }
  return unconfirmed;
}

const char* SaveKeyOf(const std::string& balance) {
  using namespace account_field;
  if (balance == kCoins) return save_key::kCoins;
  if (balance == kDiamonds) return save_key::kDiamonds;
  if (balance == kXp) return save_key::kXp;
  return nullptr;
}

}  // namespace account_backlog
}  // namespace pg
