#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/client/snapshot.h"
#include "game/profile/enums.h"

// What the player's account has yet to hear of the profile. The profile changes at once and its account follows when
// it can: the fields that the account lacks are saved, each once and oldest first, so that nothing earned offline, or
// at a start before the sign-in has come, is lost. A field names a value, never holds one: what is sent is the value
// that the profile has at that moment.
namespace pg {

class BigManager;

namespace account_field {

inline constexpr char kCoins[] = "coins";
inline constexpr char kDiamonds[] = "diamonds";
inline constexpr char kXp[] = "xp";
std::string UnlockedSkin(const std::string& itemKey);
std::string UnlockedCampaignLevel(const std::string& level);
std::string Worn(SkinType type);

}  // namespace account_field

struct AccountWrite {
  std::string path;
  backend::Value value;
};

namespace account_backlog {

// Only while this device's account is the one whose progress the profile holds and no restore is waiting for its
// record; any other change is not the account's. Gives whether the field was added or was there.
bool Add(const std::string& field);
// Oldest first.
std::vector<std::string> Fields();
// The write that brings the account up to the profile. Nothing for a field of which this version knows nothing.
std::optional<AccountWrite> WriteFor(const std::string& field, const std::string& uid, const BigManager& profile);
void Remove(const std::string& field);

}  // namespace account_backlog
}  // namespace pg
