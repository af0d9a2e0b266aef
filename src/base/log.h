#pragma once

#include <fmt/core.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace pg {

enum class LogLevel { info, warning, error };

// Safe to call from any thread.
void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

// For a broken promise of the program itself, never for bad input.
[[noreturn]] void Fatal(std::string_view message);

// Lines below this level stay off the standard error stream; listeners still get them. Starts at `warning`.
void SetConsoleLogLevel(LogLevel level);

// Receives every line while it lives: one line at a time, on the thread that logs. It must not log itself.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Handler handler;
};

// For a line that others can cause again and again, such as one for each client that is dropped: the first of each
// kind is written at once, and those that follow within the interval are only counted. Once it is over, one line says
// how many there were, with the last of them. Safe to call from any thread.
class RepeatedLog {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit RepeatedLog(std::chrono::seconds interval);
  ~RepeatedLog();
  RepeatedLog(const RepeatedLog&) = delete;
  RepeatedLog& operator=(const RepeatedLog&) = delete;

  // `kind` is one of few texts, such as a reason; `message` is the whole line.
  void Write(LogLevel level, const std::string& kind, std::string message, Time now = std::chrono::steady_clock::now());
  // Writes the counts of the intervals that are over.
  void Flush(Time now = std::chrono::steady_clock::now());
  // Flushes every one there is. The backend service does so every second or so.
  static void FlushAll();

 private:
  struct Kind {
    Time end;
    LogLevel level = LogLevel::info;
    std::int64_t leftOut = 0;
    std::string last;
  };

  void Summarise(Kind& kind) const;

  const std::chrono::seconds interval;
  std::mutex mutex;
  std::map<std::string, Kind, std::less<>> kinds;
};

}  // namespace pg
