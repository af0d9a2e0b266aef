#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

#include "base/clock.h"

namespace pg::backend {

// Counts attempts by key, minute by minute. Its memory is that of one minute.
class RateLimiter {
 public:
  bool Allow(const std::string& key, int perMinute, DateTime now) {
    const auto minute = std::chrono::floor<std::chrono::minutes>(now);
    if (minute != counted) attempts.clear();
    counted = minute;
    return ++attempts[key] <= perMinute;
  }

 private:
  DateTime counted;
  std::unordered_map<std::string, std::int64_t> attempts;
};

}  // namespace pg::backend
