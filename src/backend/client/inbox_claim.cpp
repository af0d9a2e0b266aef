/*
 * Writes a claim as the text argument of the server function and reads it back. ToText checks
 * nothing; Parse refuses a bad path, name or token.
 */
#include "backend/client/inbox_claim.h"

#include <fmt/core.h>

#include "backend/client/balance_change.h"
#include "backend/client/names.h"

namespace pg::backend {

std::string InboxClaim::ToText() const {
  return fmt::format("{}\n{}-{}{}{}\n{}", path, device, number, token.empty() ? "" : " ", token, entry);
}

std::optional<InboxClaim> InboxClaim::Parse(std::string_view text) {
  const size_t first = text.find('\n');
  if (first == std::string_view::npos) return std::nullopt;
  // Only the first two line breaks separate fields, so the entry may hold more of them. A valid
  // path holds none.
  const size_t second = text.find('\n', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view path = text.substr(0, first);
  std::string_view name = text.substr(first + 1, second - first - 1), token;
  // "<device>-7 ab12" gives the token "ab12". Without a blank the token stays empty and is
  // accepted, but a blank with nothing after it is refused.
  if (const size_t blank = name.find(' '); blank != std::string_view::npos) {
    token = name.substr(blank + 1);
    name = name.substr(0, blank);
    if (!IsValidUserId(token) || token.size() > kMaxChangeTokenBytes) return std::nullopt;
  }
  const std::optional<Numbered> numbered = ParseNumbered(name);
  if (!IsValidPath(path) || !numbered) return std::nullopt;
  return InboxClaim{.path = std::string(path),
                    .device = numbered->device,
                    .number = numbered->number,
                    .entry = std::string(text.substr(second + 1)),
                    .token = std::string(token)};
}

}  // namespace pg::backend
