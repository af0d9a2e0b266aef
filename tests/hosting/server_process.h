#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "hosting/child_process.h"

namespace pg::hosting {

std::string ServerProgram();

// The real server program, listening on a free port from the start, with a data folder of its own.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> options = {});
  // A test that fails by throwing shows what the server said.
  ~ServerProcess();

  std::string Address() const { return address; }
  ChildProcess& Process() { return *process; }

  void Kill();
  // Again, on the same port and the same data.
  void Start();

 private:
  std::vector<std::string> options;
  TemporaryFolder folder;
  std::string address;
  std::optional<ChildProcess> process;
};

}  // namespace pg::hosting
