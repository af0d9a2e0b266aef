/*
 * Runs the server program as a child process and reads its address from its log, keeping that
 * address after Kill so that the next Start can ask for the same port.
 */
#include "hosting/server_process.h"

#include <csignal>
#include <cstdio>
#include <exception>

namespace pg::hosting {

std::string ServerProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("puttergeist-server");
}

ServerProcess::ServerProcess(std::vector<std::string> options) : options(std::move(options)) { Start(); }

ServerProcess::~ServerProcess() {
  if (std::uncaught_exceptions() > 0 && process)
    std::fputs(("The server's log:\n" + process->Output()).c_str(), stderr);
}

void ServerProcess::Kill() { process->Stop(SIGKILL); }

void ServerProcess::Start() {
  // Port 0 leaves the choice to the system. After a first start at, say, host:4321 the text behind
  // the last colon, 4321, is passed instead.
  const std::string port = address.empty() ? "0" : address.substr(address.rfind(':') + 1);
  std::vector<std::string> command{"env", "XDG_DATA_HOME=" + folder.Path().string(), ServerProgram(), "--port", port};
  command.insert(command.end(), options.begin(), options.end());
  process.emplace(command, folder.Path() / "log");

  const std::string listening = "Listening on ";
  process->AwaitOutput(listening);
  const std::string output = process->Output();
  const std::size_t start = output.find(listening) + listening.size();
  address = output.substr(start, output.find('\n', start) - start);
}

}  // namespace pg::hosting
