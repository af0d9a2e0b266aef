#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pg::hosting {

// Waits in real time for something that another thread or process does. The limit only ends a test that has failed.
bool Eventually(const std::function<bool()>& condition);

// A program that a test has started. It does not outlive this object, nor the test's process.
class ChildProcess {
 public:
  // Both output streams go to the file `output`.
  ChildProcess(const std::vector<std::string>& command, std::filesystem::path output, std::optional<uid_t> user = {});
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t Id() const { return id; }
  // What it holds in memory now.
  double ResidentMegabytes() const;
  std::string Output() const;
  // Waits for the whole line that holds `text`. Throws if the program ends, or takes too long, without printing it.
  void AwaitOutput(const std::string& text);

  // These give the exit status, or -1 after a signal that was not handled.
  int Wait();
  int Stop(int signal);

 private:
  bool Reap(int options);

  pid_t id = 0;
  std::filesystem::path output;
  std::optional<int> status;
};

}  // namespace pg::hosting
