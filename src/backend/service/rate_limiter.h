#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

#include "base/clock.h"

namespace pg::backend {

class Database;

// Counts attempts by key, minute by minute, in this process alone. Its memory is that of one minute.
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

// Counts attempts by key, minute by minute, in the database, so that every process that shares it counts them alike.
// Keys are kept as digests, and only until the cleanup after their minute. For a transaction that writes.
class SharedRateLimiter {
 public:
  explicit SharedRateLimiter(Database& database) : database(database) {}

  // Counts an attempt unless the key has had `perMinute` in this minute already.
  bool Allow(const std::string& key, int perMinute);
  // Forgets the counts of the minutes that have passed.
  void ForgetPast();

 private:
  Database& database;
};

}  // namespace pg::backend
