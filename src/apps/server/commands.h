#pragma once

#include <filesystem>
#include <string>

#include "backend/server/server.h"
#include "backend/service/service_options.h"

// What the command line can ask for. Each throws std::runtime_error with a message for the operator.
namespace pg {

struct ServeCommand {
  backend::ServerOptions network{.port = 7420};
  std::string database;  // A SQLite file or a PostgreSQL address. Empty: a file in the user's data folder.
  std::filesystem::path dataFolder;
  std::string sendmail;
  std::string publicAddress;
  int attemptsPerMinute = 10;
  std::size_t listenersWithoutSignIn = backend::ServiceOptions().listenersWithoutSignIn;
  std::size_t listenersPerAccount = backend::ServiceOptions().listenersPerAccount;
  std::size_t publicListenersPerAddress = backend::ServiceOptions().publicListenersPerAddress;
  int writesPerMinute = backend::ServiceOptions().writesPerMinute;
  int sendsPerMinute = backend::ServiceOptions().sendsPerMinute;
  std::int64_t storedMegabytesPerAccount = backend::ServiceOptions().storedBytesPerAccount >> 20;
  int signInSeconds = static_cast<int>(backend::ServerOptions().signInTime.count());
  std::size_t leastMessageKilobytesPerSecond = backend::ServerOptions().leastMessageBytesPerSecond >> 10;
  std::size_t unfinishedMessageMegabytes = backend::ServerOptions().unfinishedMessageBytes >> 20;

  // Returns after SIGTERM or SIGINT.
  void Run() const;
};

struct ResetPasswordCommand {
  std::string database;  // Empty: the embedded database of this user's game.
  std::string token;

  // Reads the new password from the standard input.
  void Run() const;
};

}  // namespace pg
