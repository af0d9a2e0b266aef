/*
 * Turns a run of failures into a few lines: one when it begins, some while it lasts and one when
 * it ends. The first failure opens the outage, later ones add to its totals, and a success closes
 * it and clears all its state.
 */
#include "base/outage_log.h"

#include <algorithm>

namespace pg {
namespace {

double Seconds(std::chrono::milliseconds duration) { return std::chrono::duration<double>(duration).count(); }

}  // namespace

// The longest gap is never below the first one, so the gaps cannot shrink.
OutageLog::OutageLog(Wording wording, std::chrono::seconds interval, std::chrono::seconds longest)
    : wording(wording), interval(interval), longest(std::max(longest, interval)) {}

void OutageLog::Failed(const std::string& error, std::size_t requests, DateTime now) {
  if (!outage) {
    outage = Outage{.began = now, .nextLine = now + interval, .gap = interval, .firstError = error};
    WriteLog(wording.beganLevel, fmt::format(fmt::runtime(wording.began), error));
  }
  outage->lastError = error;
  outage->failed += static_cast<std::int64_t>(requests);
  Tick(now);
}

void OutageLog::Succeeded(DateTime now) {
  if (!outage) return;
  LogInfo("{}", fmt::format(fmt::runtime(wording.ended), Seconds(now - outage->began), outage->failed));
  outage.reset();
}

// During an outage each distinct line is written once; outside one, every line is.
void OutageLog::WriteTry(LogLevel level, std::string line) {
  if (outage && !outage->triesWritten.insert(line).second) return;
  WriteLog(level, line);
}

void OutageLog::Tick(DateTime now) {
  // Without requests the outage is not known to last.
  if (!outage || now < outage->nextLine || outage->failed == outage->failedAtLastLine) return;
  // The longer it lasts, the less a line adds.
  outage->gap = std::min(outage->gap * 2, longest);
  // With an interval of 10 s and a longest gap of 60 s, the gaps run 10, 20, 40, 60, 60. They
  // count from this line, not from when it was due.
  outage->nextLine = now + outage->gap;
  outage->failedAtLastLine = outage->failed;
  const std::string changed = outage->lastError == outage->firstError ? "" : "; now it says: " + outage->lastError;
  LogWarning("{}", fmt::format(fmt::runtime(wording.lasts), Seconds(now - outage->began), outage->failed, changed));
}

}  // namespace pg
