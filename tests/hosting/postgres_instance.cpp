#include "hosting/postgres_instance.h"

#include <unistd.h>

#include <csignal>

namespace pg::hosting {
namespace {

// Debian keeps these off the search path.
std::string Program(const std::string& name) {
  std::error_code ignored;
  for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", ignored)) {
    if (const auto program = version.path() / "bin" / name; exists(program)) return program;
  }
  return name;
}

// PostgreSQL refuses to run as root.
std::optional<uid_t> User() {
  constexpr uid_t kNobody = 65534;
  return geteuid() == 0 ? std::optional(kNobody) : std::nullopt;
}

}  // namespace

PostgresInstance::PostgresInstance() {
  if (User() && chown(folder.Path().c_str(), *User(), -1) != 0) throw std::runtime_error("Cannot hand over a folder");
  ChildProcess initdb({Program("initdb"), "--no-sync", "--auth=trust", "--username=test", "--no-locale",
                       "--encoding=UTF8", folder.Path() / "data"},
                      folder.Path() / "log", User());
  if (initdb.Wait() != 0) throw std::runtime_error("initdb has failed:\n" + initdb.Output());
  Start();
}

std::string PostgresInstance::Address() const { return "postgresql://test@/postgres?host=" + folder.Path().string(); }

void PostgresInstance::Start() {
  // The machine itself does not crash in a test, so nothing needs to wait for the disk.
  process.emplace(std::vector<std::string>{Program("postgres"), "-D", folder.Path() / "data", "-k", folder.Path(),
                                           "--listen_addresses=", "--fsync=off", "--shared_buffers=8MB"},
                  folder.Path() / "log", User());
  process->AwaitOutput("ready to accept connections");
}

void PostgresInstance::Stop() {
  constexpr int kFastShutdown = SIGINT;
  if (process) process->Stop(kFastShutdown);
}

}  // namespace pg::hosting
