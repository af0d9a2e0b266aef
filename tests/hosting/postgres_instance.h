#pragma once

#include <optional>
#include <string>

#include "base/files.h"
#include "hosting/child_process.h"

namespace pg::hosting {

// A PostgreSQL of its own in a temporary folder, reached through a socket there. It runs from the start.
class PostgresInstance {
 public:
  PostgresInstance();
  ~PostgresInstance() { Stop(); }

  std::string Address() const;
  void Start();
  void Stop();

 private:
  TemporaryFolder folder{"/tmp"};  // A socket's path has to be short.
  std::optional<ChildProcess> process;
};

}  // namespace pg::hosting
