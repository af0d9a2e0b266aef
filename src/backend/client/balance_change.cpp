/*
 * Writes a balance change as one line of words and reads it back. ToText checks nothing; Parse
 * refuses a line with a malformed word.
 */
#include "backend/client/balance_change.h"

#include <fmt/core.h>

#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "base/text.h"

namespace pg::backend {

std::string BalanceChange::ToText() const {
  std::string text = fmt::format("{} {} {}-{}", path, amount, device, number);
  if (!token.empty()) text += ' ' + token;
  return text;
}

// The path is checked for its form only, and the amount only for being a number. Whether the path
// is one of the player's balances is a question for IsBalancePath, and kMaxBalanceChange is not
// applied here.
std::optional<BalanceChange> BalanceChange::Parse(std::string_view text) {
  const std::vector<std::string> words = Split(text, ' ');
  if ((words.size() != 3 && words.size() != 4) || !IsValidPath(words[0])) return std::nullopt;
  const std::optional<int64_t> amount = ParseInt64(words[1]);
  const std::optional<Numbered> numbered = ParseNumbered(words[2]);
  if (!amount || !numbered) return std::nullopt;
  std::string token = words.size() == 4 ? words[3] : "";
  if (words.size() == 4 && (!IsValidUserId(token) || token.size() > kMaxChangeTokenBytes)) return std::nullopt;
  return BalanceChange{.path = words[0],
                       .amount = *amount,
                       .device = numbered->device,
                       .number = numbered->number,
                       .token = std::move(token)};
}

std::optional<Numbered> ParseNumbered(std::string_view text) {
  // The last dash divides the two: "ab12-7" gives device "ab12" and number 7, while "ab12-0" gives
  // nothing, as numbers start at 1.
  const size_t dash = text.rfind('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view device = text.substr(0, dash);
  const std::optional<int64_t> number = ParseInt64(text.substr(dash + 1));
  if (!IsValidUserId(device) || !number || *number <= 0) return std::nullopt;
  return Numbered{std::string(device), *number};
}

bool IsBalancePath(std::string_view path, std::string_view uid) {
  const std::string text(path);
  return text == paths::UserCoins(uid) || text == paths::UserDiamonds(uid) || text == paths::UserXp(uid);
}

}  // namespace pg::backend
