#include "base/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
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

}  // namespace pg
