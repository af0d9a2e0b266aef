#include "backend/service/rate_limiter.h"

#include <fmt/format.h>

#include "backend/client/crypto.h"
#include "backend/service/database.h"
#include "base/text.h"

namespace pg::backend {
namespace {

// "attempts/<minute>/<digest of the key>" holds a count; "attemptMinutes/<minute>" lists the minutes that have any, so
// that the cleanup need not read the counts.
constexpr char kAttempts[] = "attempts";
constexpr char kMinutes[] = "attemptMinutes";

std::int64_t MinuteOf(DateTime time) {
  return std::chrono::floor<std::chrono::minutes>(time).time_since_epoch().count();
}

}  // namespace

bool SharedRateLimiter::Allow(const std::string& key, int perMinute) {
  const std::int64_t minute = MinuteOf(database.Now());
  const std::string counter = fmt::format("{}/{}/{}", kAttempts, minute, Digest(key));
  const std::int64_t count = ParseInt64(database.Record(counter)).value_or(0);
  if (count >= perMinute) return false;  // Written no further, so that a flood of attempts costs no writes.
  if (count == 0) database.PutRecord(fmt::format("{}/{}", kMinutes, minute), 1);
  database.PutRecord(counter, count + 1);
  return true;
}

void SharedRateLimiter::ForgetPast() {
  const std::int64_t now = MinuteOf(database.Now());
  for (const Entry& entry : database.RecordsBelow(kMinutes)) {
    const auto minute = ParseInt64(entry.path);
    if (minute && *minute >= now) continue;
    database.EraseRecord(fmt::format("{}/{}", kAttempts, entry.path));
    database.EraseRecord(fmt::format("{}/{}", kMinutes, entry.path));
  }
}

}  // namespace pg::backend
