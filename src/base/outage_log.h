#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "base/clock.h"
#include "base/log.h"

namespace pg {

// Tells the log of a failure that lasts, which each request that meets it would otherwise log again: once as it
// begins, with its own error; while it lasts, one line with how many requests have failed since, every `interval` at
// first and then less often, down to one every `longest`; and once as it ends, with how long it lasted. However many
// requests meet it, an outage takes a few lines. One thread uses it.
class OutageLog {
 public:
  // Format strings: `began` takes the error; `lasts` the seconds, the requests failed and what the error says now, if
  // that has changed; `ended` the seconds and the requests failed.
  struct Wording {
    LogLevel beganLevel = LogLevel::error;
    const char* began;
    const char* lasts;
    const char* ended;
  };

  OutageLog(Wording wording, std::chrono::seconds interval, std::chrono::seconds longest);

  // A try has failed with `error`, and with it `requests` requests.
  void Failed(const std::string& error, std::size_t requests, DateTime now);
  // A try has gone through.
  void Succeeded(DateTime now);
  // Writes the line that is due, if any, while an outage lasts.
  void Tick(DateTime now);
  // A line that each try writes again, such as a retry's: while an outage lasts, only the first of each text is
  // written, as the outage's own lines tell how the others went.
  void WriteTry(LogLevel level, std::string line);

 private:
  struct Outage {
    DateTime began;
    DateTime nextLine;
    std::chrono::milliseconds gap;
    std::string firstError;
    std::string lastError;
    std::int64_t failed = 0;
    std::int64_t failedAtLastLine = 0;
    std::set<std::string, std::less<>> triesWritten;
  };

  Wording wording;
  std::chrono::milliseconds interval;
  std::chrono::milliseconds longest;
  std::optional<Outage> outage;
};

}  // namespace pg
