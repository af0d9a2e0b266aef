#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/balance_change.h"
#include "backend/client/snapshot.h"
#include "game/profile/enums.h"

// What the player's account has yet to hear of the profile. The profile changes at once and its account follows when
// it can, so that nothing earned offline, or at a start before the sign-in has come, is lost.
//
// A balance (coins, diamonds, experience) goes as the changes made on this device, which the account adds to what it
// has, so that what two devices earn and spend adds up. The profile's balance is the account's last value plus the
// changes that it has not confirmed. Everything else goes as fields: each names a value, never holds one, and what is
// sent is the value that the profile has at that moment. A balance named as a field is a backlog of before, which
// sets the account to the profile's balance less the changes made since.
namespace pg {

class BigManager;
struct SaveDocument;

namespace account_field {

inline constexpr char kCoins[] = "coins";
inline constexpr char kDiamonds[] = "diamonds";
inline constexpr char kXp[] = "xp";
inline constexpr const char* kBalances[] = {kCoins, kDiamonds, kXp};
std::string UnlockedSkin(const std::string& itemKey);
std::string UnlockedCampaignLevel(const std::string& level);
std::string Worn(SkinType type);

}  // namespace account_field

struct AccountWrite {
  std::string path;
  backend::Value value;
};

namespace account_backlog {

// Only while this device's account is the one whose progress the profile holds; any other change is not the account's.
// Gives whether the field was added or was there.
bool Add(const std::string& field);
bool Add(SaveDocument& saved, const std::string& field);
// Oldest first.
std::vector<std::string> Fields();
// Whether the account has yet to hear of the field, or of a change of the balance.
bool Owes(const std::string& field);
bool IsEmpty();
// The write that brings the account up to the profile. Nothing for a field of which this version knows nothing.
std::optional<AccountWrite> WriteFor(const std::string& field, const std::string& uid, const BigManager& profile);
void Remove(const std::string& field);

// Adds to what the account is owed of a balance, in the edit that changes the profile's balance, so that a kill cannot
// part the two. Nothing when the profile is not the current account's. Gives whether the change was kept.
//
// A change is made with a token of its own. It takes in later ones of the same balance, up to what one change may be,
// until it is numbered, but only within the run that made it (`run`, drawn once a run): a change that a copy of the
// data folder holds too must stay the same change on both, so that it counts once, while what each copy adds counts
// apart.
bool AddChange(SaveDocument& saved, const std::string& balance, std::int64_t amount, const std::string& run);
// The oldest change, numbered for the service. Its number is saved before it is given, so that a change sent again
// after a kill or a lost answer carries the same one and is applied once. Nothing when all are confirmed.
std::optional<backend::BalanceChange> NextChange(const std::string& uid);
// The name under which this device numbers what it sends to the service, made at its first use.
std::string DeviceName(SaveDocument& saved);
// The change of that number has been applied, or refused for good.
void Confirm(SaveDocument& saved, std::int64_t number);
// The service has applied another change of this device's name and that number: the profile fell back on an older copy
// of itself, or its data folder was copied. The device takes a new name, and what is unconfirmed is numbered afresh.
void TakeNewDeviceName(SaveDocument& saved);
// A token for the changes of a run.
std::string NewRun();

// What the account has yet to confirm of a balance: the profile's value less this is the account's last known value.
struct Unconfirmed {
  std::int64_t sum = 0;
  // A change may be on its way, or may have been applied with its answer lost, or a field of before is still to be
  // set: the account's value says nothing of the profile's until the answer.
  bool underway = false;
};
Unconfirmed UnconfirmedOf(const SaveDocument& saved, const std::string& balance);

// The balance of the field, as the save file knows it.
const char* SaveKeyOf(const std::string& balance);

}  // namespace account_backlog
}  // namespace pg
