#include "base/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace pg {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel consoleLevel = LogLevel::warning;
  std::vector<const LogListener::Handler*> handlers;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  static constexpr std::array kNames{"info", "warning", "error"};
  const std::scoped_lock lock(State().mutex);
  if (level >= State().consoleLevel) {
    std::fputs(fmt::format("{}: {}\n", kNames[static_cast<size_t>(level)], message).c_str(), stderr);
  }
  for (const auto* handler : State().handlers) (*handler)(level, message);
}

void Fatal(std::string_view message) {
  WriteLog(LogLevel::error, message);
  std::abort();
}

void SetConsoleLogLevel(LogLevel level) {
  const std::scoped_lock lock(State().mutex);
  State().consoleLevel = level;
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
  const std::scoped_lock lock(State().mutex);
  State().handlers.push_back(&this->handler);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(State().mutex);
  std::erase(State().handlers, &handler);
}

void RepeatedLog::Write(LogLevel level, const std::string& kind, std::string_view message, Time now) {
  std::int64_t leftOut = 0;
  {
    const std::scoped_lock lock(mutex);
    auto [found, first] = kinds.try_emplace(kind);
    Kind& seen = found->second;
    if (!first && now < seen.next) {
      ++seen.leftOut;
      return;
    }
    seen.next = now + interval;
    leftOut = std::exchange(seen.leftOut, 0);
  }
  if (leftOut == 0) return WriteLog(level, message);
  WriteLog(level, fmt::format("{} (and {} more since the last line like this)", message, leftOut));
}

}  // namespace pg
