/*
 * Sends each line to the standard error stream and to the registered listeners under one lock, and
 * thins out repeated lines. Each `RepeatedLog` registers itself, so that one call can flush them
 * all. Locks are taken in a fixed order: the registry, then a single log, then the shared log
 * state.
 */
#include "base/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace pg {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel consoleLevel = LogLevel::warning;
  std::vector<const LogListener::Handler*> handlers;
};

// Built on first use, so objects with static lifetime can log or register while they are being
// constructed.
LogState& State() {
  static LogState state;
  return state;
}

struct RepeatedLogs {
  std::mutex mutex;
  std::set<RepeatedLog*> logs;
};

RepeatedLogs& Repeated() {
  static RepeatedLogs repeated;
  return repeated;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  static constexpr std::array kNames{"info", "warning", "error"};
  const std::scoped_lock lock(State().mutex);
  if (level >= State().consoleLevel) {
    std::fputs(fmt::format("{}: {}\n", kNames[static_cast<size_t>(level)], message).c_str(), stderr);
  }
  // Runs under the lock, so a handler that logs would block on itself, and a listener's destructor
  // waits until the current line is delivered.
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

RepeatedLog::RepeatedLog(std::chrono::seconds interval) : interval(interval) {
  const std::scoped_lock lock(Repeated().mutex);
  Repeated().logs.insert(this);
}

// Waits for a running `FlushAll`, which therefore never meets a destroyed log.
RepeatedLog::~RepeatedLog() {
  const std::scoped_lock lock(Repeated().mutex);
  Repeated().logs.erase(this);
}

// With an interval of 10 s, a line at 0 s is written and those at 3 s and 7 s are counted. One at
// 12 s first writes the summary of 2, then itself, and starts a new interval.
void RepeatedLog::Write(LogLevel level, const std::string& kind, std::string message, Time now) {
  const std::scoped_lock lock(mutex);
  auto [found, first] = kinds.try_emplace(kind);
  Kind& seen = found->second;
  if (!first && now < seen.end) {
    ++seen.leftOut;
    seen.level = level;
    seen.last = std::move(message);
    return;
  }
  Summarise(seen);
  seen.end = now + interval;
  WriteLog(level, message);
}

void RepeatedLog::Flush(Time now) {
  const std::scoped_lock lock(mutex);
  for (auto& [name, kind] : kinds) {
    if (now >= kind.end) Summarise(kind);
  }
}

void RepeatedLog::FlushAll() {
  const std::scoped_lock lock(Repeated().mutex);
  for (RepeatedLog* log : Repeated().logs) log->Flush();
}

void RepeatedLog::Summarise(Kind& kind) const {
  if (kind.leftOut == 0) return;
  WriteLog(kind.level, fmt::format("{} more within {} s, the last: {}", kind.leftOut, interval.count(), kind.last));
  kind.leftOut = 0;
  kind.last.clear();
}

}  // namespace pg
