#pragma once

#include <cstdint>
#include <string>

namespace pg::backend {

class Database;

// Applies a change that a device sends to one of its player's balances (backend/client/balance_change.h), unless that
// device's change of this number has been applied already, and gives the balance that results. A number that the device
// has had applied with another token is refused as `reused`. Spending never takes a balance below zero: two devices
// that spent the same coins offline keep what they bought, and the account ends at 0.
std::int64_t AddToBalance(Database& database, const std::string& userId, const std::string& argument);

// Below it, for each device of the player, the last number applied and the tokens of the numbers before it.
std::string AppliedBalanceChanges(const std::string& userId);

}  // namespace pg::backend
