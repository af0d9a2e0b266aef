#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a device sends to take an entry of its player's inbox. The removal is the claim: the service removes the entry
// only while it holds what the device read, and answers whether this claim took it, so that of two devices that
// collect one entry exactly one is paid.
namespace pg::backend {

inline constexpr std::string_view kClaimInboxEntry = "claimInboxEntry";
// Its answers.
inline constexpr std::string_view kClaimTaken = "taken";
inline constexpr std::string_view kClaimGone = "gone";  // Already taken, or replaced since it was read.

// A device numbers its claims under the name with which it numbers its balance changes, and saves the number before
// it sends. The service keeps the answer to each, so a claim sent again after a kill or a lost answer gets the same
// one. Copies of one data folder number alike, so each claim carries a token of its own too, and the service answers
// a claim of a number that it has answered with another token on its own merits.
struct InboxClaim {
  std::string path;  // messages/<uid>/<key>
  std::string device;
  std::int64_t number = 0;
  std::string entry;  // The entry's text as the device read it.
  std::string token;  // As a balance change's (balance_change.h); empty from a client of before.

  // "<path>\n<device>-<number>[ <token>]\n<entry>", the function's argument; a key may hold spaces.
  std::string ToText() const;
  static std::optional<InboxClaim> Parse(std::string_view text);
  bool operator==(const InboxClaim&) const = default;
};

}  // namespace pg::backend
