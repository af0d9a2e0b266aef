#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/clock.h"

namespace pg::backend {

// Tells the log of the database's outages: once as one begins, with the database's own error; every few seconds while
// it lasts, with how many requests have failed since; and once as it ends. However many requests meet it, an outage
// takes a few lines. One thread uses it.
class OutageLog {
 public:
  // A transaction has failed with `error`, and with it `requests` requests.
  void Failed(const std::string& error, std::size_t requests, DateTime now);
  // A transaction has committed.
  void Succeeded(DateTime now);
  // Writes the line that is due, if any, while an outage lasts.
  void Tick(DateTime now);

 private:
  struct Outage {
    DateTime began;
    DateTime nextLine;
    std::string firstError;
    std::string lastError;
    std::int64_t failed = 0;
    std::int64_t failedAtLastLine = 0;
  };

  std::optional<Outage> outage;
};

}  // namespace pg::backend
