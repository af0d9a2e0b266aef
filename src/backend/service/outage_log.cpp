/*
 * Turns the outcomes of transactions into log lines. The first failure opens an outage, later ones
 * add to its count, Tick writes a line when one is due, and a success sums the outage up and
 * closes it.
 */
#include "backend/service/outage_log.h"

#include "base/log.h"

namespace pg::backend {
namespace {

constexpr std::chrono::seconds kLineInterval{5};

double Seconds(std::chrono::milliseconds duration) { return std::chrono::duration<double>(duration).count(); }

}  // namespace

void OutageLog::Failed(const std::string& error, std::size_t requests, DateTime now) {
  if (!outage) {
    outage = Outage{.began = now, .nextLine = now + kLineInterval, .firstError = error};
    LogError("The database has failed, and requests fail until it is back: {}", error);
  }
  outage->lastError = error;
  outage->failed += static_cast<std::int64_t>(requests);
  // On the first failure the next line is still 5 s away, so Tick adds nothing to the line just
  // written.
  Tick(now);
}

void OutageLog::Succeeded(DateTime now) {
  if (!outage) return;
  LogInfo("The database is back after {:.1f} s, in which {} requests failed", Seconds(now - outage->began),
          outage->failed);
  outage.reset();
}

void OutageLog::Tick(DateTime now) {
  // Without requests the outage is not known to last.
  if (!outage || now < outage->nextLine || outage->failed == outage->failedAtLastLine) return;
  outage->nextLine = now + kLineInterval;
  // The count runs on: after a line at 40 failures, the next waits for a 41st and tells of all 41.
  outage->failedAtLastLine = outage->failed;
  const std::string changed = outage->lastError == outage->firstError ? "" : "; now it says: " + outage->lastError;
  LogWarning("The database still fails after {:.0f} s: {} requests have failed since it began{}",
             Seconds(now - outage->began), outage->failed, changed);
}

}  // namespace pg::backend
