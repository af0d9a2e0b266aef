/*
 * Starts a program with its output sent to a file, waits for a text or for its end, and kills it
 * on destruction. The exit status is collected in one place and stored, and the waiting and
 * stopping methods all rely on that stored value.
 */
#include "hosting/child_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "base/files.h"

namespace pg::hosting {

bool Eventually(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

double ChildProcess::ResidentMegabytes() const {
  std::string status;
  // Read up to a null character, so the whole file comes in at once. The field is in kilobytes:
  // 2048 gives 2.
  std::getline(std::ifstream(fmt::format("/proc/{}/status", id)), status, '\0');
  const auto field = status.find("VmRSS:");
  return field == std::string::npos ? 0 : std::stod(status.substr(field + 6)) / 1024;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::filesystem::path outputFile,
                           std::optional<uid_t> user)
    : output(std::move(outputFile)) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  // Opened before the change of user, so the child can write to a file it could not open itself.
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);

  id = fork();
  if (id == 0) {
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    closefrom(STDERR_FILENO + 1);
    if (user && (chdir("/") != 0 || setuid(*user) != 0)) _exit(126);
    // Set after setuid, since a change of user clears it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  close(file);
  if (id < 0) throw std::runtime_error("Cannot start " + command[0]);
}

ChildProcess::~ChildProcess() { Stop(SIGKILL); }

std::string ChildProcess::Output() const { return ReadFile(output).value_or(""); }

void ChildProcess::AwaitOutput(const std::string& text) {
  // A line may reach the file in pieces, and the caller may read what follows `text` on it.
  const auto printed = [&] {
    const std::string output = Output();
    const std::size_t found = output.find(text);
    return found != std::string::npos && output.find('\n', found) != std::string::npos;
  };
  // Also stops when the child ends. The text is then looked for once more, as it may have been
  // printed just before.
  Eventually([&] { return printed() || Reap(WNOHANG); });
  if (!printed()) throw std::runtime_error("Waited in vain for \"" + text + "\" in:\n" + Output());
}

int ChildProcess::Wait() {
  while (!Reap(0)) {
  }
  return *status;
}

int ChildProcess::Stop(int signal) {
  // Once reaped, the id may belong to another process.
  if (!status) kill(id, signal);
  return Wait();
}

bool ChildProcess::Reap(int options) {
  // An end by signal gives -1.
  if (int raw = 0; !status && waitpid(id, &raw, options) == id) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return status.has_value();
}

}  // namespace pg::hosting
