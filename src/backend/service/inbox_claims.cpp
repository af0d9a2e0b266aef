#include "backend/service/inbox_claims.h"

#include "backend/client/inbox_claim.h"
#include "backend/client/paths.h"
#include "backend/service/database.h"
#include "backend/service/device_records.h"
#include "backend/service/refusal.h"
#include "base/text.h"

namespace pg::backend {
namespace {

// A device sends its claims one at a time, so only the latest few can come again.
constexpr std::int64_t kKeptAnswers = 16;

// An answer is kept as "<answer> <time>", the time in Unix milliseconds, so that the device heard of least recently can
// make room for a newcomer.
std::string AnswerOf(const std::string& kept) { return kept.substr(0, kept.find(' ')); }

std::optional<std::int64_t> TimeOf(const Entry& kept) {
  const std::string text = ToText(kept.value);
  const std::size_t space = text.find(' ');
  return space == std::string::npos ? std::nullopt : ParseInt64(std::string_view(text).substr(space + 1));
}

}  // namespace

std::string InboxClaims(const std::string& userId) { return "inboxClaims/" + userId; }

std::string ClaimInboxEntry(Database& database, const std::string& userId, const std::string& argument) {
  const std::optional<InboxClaim> claim = InboxClaim::Parse(argument);
  Require(claim.has_value(), ErrorCode::malformed, "A claim is \"<path>\\n<device>-<number> <token>\\n<entry>\"");
  const std::string inbox = paths::Messages(userId) + '/';
  Require(claim->path.starts_with(inbox) && claim->path.find('/', inbox.size()) == std::string::npos,
          ErrorCode::forbidden, fmt::format("Access to \"{}\" is refused", claim->path));

  const std::string answers = InboxClaims(userId) + '/' + claim->device;
  // Below the number, by token: another claim of that number is another claim.
  std::string answer = answers + '/' + std::to_string(claim->number);
  if (!claim->token.empty()) answer += '/' + claim->token;
  if (const std::string given = database.Record(answer); !given.empty()) return AnswerOf(given);
  if (database.RecordsBelow(answers).empty()) MakeRoomForADevice(database, InboxClaims(userId), TimeOf);

  const std::optional<Value> entry = database.ValueAt(claim->path);
  const bool taken = entry && ToText(*entry) == claim->entry;
  if (taken) database.Remove(claim->path);
  const std::string_view result = taken ? kClaimTaken : kClaimGone;
  database.PutRecord(answer, fmt::format("{} {}", result, ToUnixMilliseconds(database.Now())));
  for (const Entry& kept : database.RecordsBelow(answers)) {
    const std::string number = kept.path.substr(0, kept.path.find('/'));
    const std::optional<std::int64_t> value = ParseInt64(number);
    if (value && *value <= claim->number - kKeptAnswers) database.EraseRecord(answers + '/' + number);
  }
  return std::string(result);
}

}  // namespace pg::backend
