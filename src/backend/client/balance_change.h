#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a device sends to change one of its player's balances: an amount to add, not the balance that it holds, so that
// what two devices earn and spend adds up whatever their order. The server function applies each change once, to the
// balance that the account has, and answers with the balance that results, in decimal.
namespace pg::backend {

inline constexpr std::string_view kAddToBalance = "addToBalance";

// More than any one action of the game earns or costs; a device splits what it has gathered offline.
inline constexpr std::int64_t kMaxBalanceChange = 1'000'000;

// A device numbers its changes 1, 2, 3... under a name of its own, and sends one only once the one before has been
// answered. The service keeps the last number that it has applied for each device, so a change sent again after a lost
// answer or a kill is applied once.
//
// Two different changes can come with one name and number: from a profile that fell back on an older copy of itself,
// or from a data folder copied to another device. Each change therefore carries a token of its own, drawn when it is
// made, and the service keeps the tokens of a device's last numbers applied: a number that it has applied with another
// token is refused as `reused`, and the device then takes a new name and numbers what it has not seen confirmed afresh.
struct BalanceChange {
  std::string path;  // users/<uid>/coins, diamonds or xp
  std::int64_t amount = 0;
  std::string device;  // Lower-case letters and digits.
  std::int64_t number = 0;
  std::string token;  // Lower-case letters and digits, at most kMaxChangeTokenBytes; empty from a client of before.

  // "<path> <amount> <device>-<number>[ <token>]", the function's argument.
  std::string ToText() const;
  static std::optional<BalanceChange> Parse(std::string_view text);
  bool operator==(const BalanceChange&) const = default;
};

inline constexpr std::size_t kMaxChangeTokenBytes = 32;

// How many of a device's last numbers the service knows the tokens of. A number further back, or one that it has not
// applied, counts as reused when it comes with a token: the device that sends it has fallen that far behind its own
// name, as a copy of its data folder does. A profile's last good copy lags by a save or two.
inline constexpr std::int64_t kKnownChangesPerDevice = 64;

// "<device>-<number>", as a device names what it numbers; nothing for a device name that is no user id or a number
// below 1.
struct Numbered {
  std::string device;
  std::int64_t number = 0;
};
std::optional<Numbered> ParseNumbered(std::string_view text);

// The balances that a change may name.
bool IsBalancePath(std::string_view path, std::string_view uid);

}  // namespace pg::backend
