#include "backend/service/balances.h"

#include <algorithm>
#include <limits>

#include "backend/client/balance_change.h"
#include "backend/service/database.h"
#include "backend/service/refusal.h"
#include "base/text.h"

namespace pg::backend {

std::string AppliedBalanceChanges(const std::string& userId) { return "balanceChanges/" + userId; }

std::int64_t AddToBalance(Database& database, const std::string& userId, const std::string& argument) {
  const std::optional<BalanceChange> change = BalanceChange::Parse(argument);
  Require(change.has_value(), ErrorCode::malformed, "A change is \"<path> <amount> <device>-<number>\"");
  Require(IsBalancePath(change->path, userId), ErrorCode::forbidden,
          fmt::format("Access to \"{}\" is refused", change->path));
  Require(std::abs(change->amount) <= kMaxBalanceChange, ErrorCode::malformed,
          fmt::format("A change of a balance is at most {}", kMaxBalanceChange));

  const std::int64_t balance = database.NumberAt(change->path);
  const std::string applied = AppliedBalanceChanges(userId) + '/' + change->device;
  if (change->number <= ParseInt64(database.Record(applied)).value_or(0)) return balance;

  using Limits = std::numeric_limits<std::int64_t>;
  std::int64_t sum = 0;
  if (__builtin_add_overflow(balance, change->amount, &sum)) sum = change->amount > 0 ? Limits::max() : Limits::min();
  // Nor below what it was, for a balance that a client of before has left below zero.
  if (change->amount < 0) sum = std::max(sum, std::min<std::int64_t>(balance, 0));
  database.Set(change->path, sum);
  database.PutRecord(applied, change->number);
  return sum;
}

}  // namespace pg::backend
