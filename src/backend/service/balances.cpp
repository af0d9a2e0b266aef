#include "backend/service/balances.h"

#include <algorithm>
#include <limits>
#include <map>

#include "backend/client/balance_change.h"
#include "backend/service/database.h"
#include "backend/service/device_records.h"
#include "backend/service/refusal.h"
#include "base/text.h"

namespace pg::backend {
namespace {

constexpr char kTokens[] = "/tokens";

// The tokens of a device's last numbers applied, in the record "<first> <heard> <number>=<token>...": numbers from
// <first> on that are not listed were never applied with a token, or lie too far back; <heard> is the time of the
// last one applied, in Unix milliseconds. A device whose changes were all applied by a service of before has none.
struct KnownChanges {
  std::int64_t first = 1;
  std::int64_t heard = 0;
  std::map<std::int64_t, std::string> tokens;

  std::string ToText() const {
    std::string text = fmt::format("{} {}", first, heard);
    for (const auto& [number, token] : tokens) text += fmt::format(" {}={}", number, token);
    return text;
  }

  // Nothing for a record that cannot be read, which then counts as one of before.
  static std::optional<KnownChanges> Parse(const std::string& text) {
    const std::vector<std::string> words = Split(text, ' ');
    if (words.size() < 2) return std::nullopt;
    KnownChanges known;
    const std::optional<std::int64_t> first = ParseInt64(words[0]), heard = ParseInt64(words[1]);
    if (!first || !heard) return std::nullopt;
    known.first = *first;
    known.heard = *heard;
    for (size_t i = 2; i < words.size(); ++i) {
      const size_t equals = words[i].find('=');
      if (equals == std::string::npos) return std::nullopt;
      const std::optional<std::int64_t> number = ParseInt64(std::string_view(words[i]).substr(0, equals));
      if (!number) return std::nullopt;
      known.tokens[*number] = words[i].substr(equals + 1);
    }
    return known;
  }
};

std::string DeviceRecord(const std::string& userId, const std::string& device) {
  return AppliedBalanceChanges(userId) + '/' + device;
}

std::optional<KnownChanges> KnownChangesOf(Database& database, const std::string& record) {
  const std::string text = database.Record(record + kTokens);
  return text.empty() ? std::nullopt : KnownChanges::Parse(text);
}

// Whether a change of a number that the device has had applied is that change, sent again, rather than another.
bool IsResent(Database& database, const std::string& record, const BalanceChange& change) {
  // Without a token, or applied by a service of before: as that service took it, a resend.
  if (change.token.empty()) return true;
  const std::optional<KnownChanges> known = KnownChangesOf(database, record);
  if (!known || change.number < known->first) return true;
  const auto token = known->tokens.find(change.number);
  return token != known->tokens.end() && token->second == change.token;
}

void Remember(Database& database, const std::string& record, const BalanceChange& change, std::int64_t lastBefore) {
  if (change.token.empty()) return;
  // A device of before is known from here on.
  KnownChanges known = KnownChangesOf(database, record).value_or(KnownChanges{.first = lastBefore + 1});
  known.heard = ToUnixMilliseconds(database.Now());
  known.tokens[change.number] = change.token;
  std::erase_if(known.tokens, [&](const auto& entry) { return entry.first <= change.number - kKnownChangesPerDevice; });
  database.PutRecord(record + kTokens, known.ToText());
}

}  // namespace

std::string AppliedBalanceChanges(const std::string& userId) { return "balanceChanges/" + userId; }

std::int64_t AddToBalance(Database& database, const std::string& userId, const std::string& argument) {
  const std::optional<BalanceChange> change = BalanceChange::Parse(argument);
  Require(change.has_value(), ErrorCode::malformed, "A change is \"<path> <amount> <device>-<number> <token>\"");
  Require(IsBalancePath(change->path, userId), ErrorCode::forbidden,
          fmt::format("Access to \"{}\" is refused", change->path));
  Require(std::abs(change->amount) <= kMaxBalanceChange, ErrorCode::malformed,
          fmt::format("A change of a balance is at most {}", kMaxBalanceChange));

  const std::int64_t balance = database.NumberAt(change->path);
  const std::string record = DeviceRecord(userId, change->device);
  const std::string lastText = database.Record(record);
  const std::int64_t last = ParseInt64(lastText).value_or(0);
  if (change->number <= last) {
    Require(IsResent(database, record, *change), ErrorCode::reused,
            "This device has had another change of this number applied");
    return balance;
  }

  using Limits = std::numeric_limits<std::int64_t>;
  std::int64_t sum = 0;
  if (__builtin_add_overflow(balance, change->amount, &sum)) sum = change->amount > 0 ? Limits::max() : Limits::min();
  // Nor below what it was, for a balance that a client of before has left below zero.
  if (change->amount < 0) sum = std::max(sum, std::min<std::int64_t>(balance, 0));
  if (lastText.empty()) {
    MakeRoomForADevice(database, AppliedBalanceChanges(userId), [](const Entry& entry) -> std::optional<std::int64_t> {
      const auto known =
          entry.path.find('/') != std::string::npos ? KnownChanges::Parse(ToText(entry.value)) : std::nullopt;
      if (!known) return std::nullopt;
      return known->heard;
    });
  }
  database.Set(change->path, sum);
  database.PutRecord(record, change->number);
  Remember(database, record, *change, last);
  return sum;
}

}  // namespace pg::backend
