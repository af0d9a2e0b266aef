#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/core/component.h"

namespace pg {

// Keeps the latest lines of the log from its creation on, in every scene.
class LogViewer : public Component {
 public:
  static constexpr size_t kMaxLines = 500;

  struct Line {
    LogLevel level;
    std::string text;
  };

  std::vector<Line> NewestFirst() const {
    const std::scoped_lock lock(mutex);
    return {lines.begin(), lines.end()};
  }

 private:
  void OnCreate() override { Owner().KeepAcrossScenes(); }

  void Keep(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    lines.push_front({level, std::string(text)});
    if (lines.size() > kMaxLines) lines.pop_back();
  }

  mutable std::mutex mutex;  // The backend logs from threads of its own.
  std::deque<Line> lines;
  LogListener listener{[this](LogLevel level, std::string_view text) { Keep(level, text); }};
};

}  // namespace pg
