#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace pg {

// An instant. Every time in the game is one, so local and universal times compare correctly; only showing one to the
// player involves the time zone. The default value, the epoch, serves as "earliest".
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

constexpr int64_t ToUnixMilliseconds(DateTime time) { return time.time_since_epoch().count(); }
constexpr DateTime FromUnixMilliseconds(int64_t count) { return DateTime(std::chrono::milliseconds(count)); }

// The wall clock. Safe to read from any thread.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  DateTime Now() const override {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
  }
};

// Stands still until it is moved.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime start = std::chrono::sys_days(std::chrono::year(2030) / 1 / 7))
      : microseconds(ToUnixMilliseconds(start) * 1000) {}

  DateTime Now() const override { return FromUnixMilliseconds(microseconds / 1000); }
  void Advance(std::chrono::microseconds by) { microseconds += by.count(); }

 private:
  std::atomic<int64_t> microseconds;
};

}  // namespace pg
