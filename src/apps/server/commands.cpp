/*
 * Runs the server until a stop signal arrives, or completes a password reset directly on the
 * database without a running server. Serving keeps a fixed order: signals are blocked first, the
 * server then settles its port, the service is built with mail links that contain that port, and
 * only then are devices served. Both commands tell PostgreSQL from SQLite by how the database
 * string begins.
 */
#include "apps/server/commands.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "backend/postgres/postgres_store.h"
#include "backend/server/pages.h"
#include "backend/service/accounts.h"
#include "backend/service/database.h"
#include "backend/service/refusal.h"
#include "backend/service/service.h"
#include "base/files.h"
#include "base/log.h"
#include "base/user_folders.h"

namespace pg {
namespace {

using namespace backend;

bool IsPostgres(const std::string& database) {
  return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

std::unique_ptr<Store> OpenStore(const std::string& database) {
  return IsPostgres(database) ? OpenPostgresStore(database) : OpenSqliteStore(database);
}

std::filesystem::path ServerFolder() { return DataFolder() / "server"; }

// Every device takes a file descriptor.
void AllowManyConnections() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // A process may raise its soft limit as far as the hard one without special rights.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

// To be called before any thread starts, so that the signals reach only whoever waits for them.
sigset_t HoldStopSignals() {
  // Writing to a connection that the other side has closed then returns an error instead of ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  // Later threads inherit this mask. A signal that arrives during the start stays pending until
  // sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

std::string ReadPassword() {
  if (isatty(STDIN_FILENO)) {
    const char* typed = getpass("New password: ");
    return typed ? typed : "";
  }
  std::string line;
  std::getline(std::cin, line);
  return line;
}

}  // namespace

void ServeCommand::Run() const {
  SetConsoleLogLevel(LogLevel::info);
  AllowManyConnections();
  const sigset_t stopSignals = HoldStopSignals();

  const SystemClock clock;
  // Declared before the server so that it is destroyed after it, yet filled only later, because
  // its options need the server's port.
  std::optional<Service> service;
  backend::ServerOptions limits = network;
  // Megabytes become bytes: 64 << 20 is 67,108,864.
  limits.unfinishedMessageBytes = unfinishedMessageMegabytes << 20;
  limits.signInTime = std::chrono::seconds(signInSeconds);
  limits.leastMessageBytesPerSecond = leastMessageKilobytesPerSecond << 10;
  Server server(limits);
  const char* const secure = network.certificateChain.empty() ? "" : "s";
  // A colon marks an IPv6 address, which needs brackets to keep its own colons apart from the one
  // before the port.
  const std::string host = network.host.find(':') == std::string::npos ? network.host : '[' + network.host + ']';
  const std::string here = fmt::format("{}://{}:{}", secure, host, server.Port());

  const std::string store = database.empty() ? (ServerFolder() / kSqliteFileName).string() : database;
  service.emplace(
      ServiceOptions{.openStore = [store] { return OpenStore(store); },
                     .liveDataFolder = dataFolder.empty() ? ContentFolder() / "backend" : dataFolder,
                     .gameFolder = ContentFolder(),
                     .houseFolder = ContentFolder() / "house",
                     .sendMail = sendmail.empty() ? OutboxMailer(ServerFolder() / "outbox") : CommandMailer(sendmail),
                     .resetFormAddress = (publicAddress.empty() ? "http" + here : publicAddress) + kResetFormPath,
                     .attemptsPerMinute = attemptsPerMinute,
                     .listenersWithoutSignIn = listenersWithoutSignIn,
                     .listenersPerAccount = listenersPerAccount,
                     .publicListenersPerAddress = publicListenersPerAddress,
                     .writesPerMinute = writesPerMinute,
                     .sendsPerMinute = sendsPerMinute,
                     .storedBytesPerAccount = storedMegabytesPerAccount << 20},
      clock);
  // Empty work goes through the service first, so that a failure it reports ends the start before
  // any device is served.
  if (const auto failure = service->Administer([](Database&) {})) throw std::runtime_error(failure->message);

  server.Serve(*service);
  LogInfo("Listening on ws{}", here);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  LogInfo("Stopping");
}

void ResetPasswordCommand::Run() const {
  // The default is the game's own file, not the one in the `server` folder that ServeCommand uses,
  // so an account on a server needs --database.
  const std::string place = database.empty() ? (DataFolder() / kSqliteFileName).string() : database;
  if (!IsPostgres(place) && !std::filesystem::exists(place)) throw std::runtime_error("There is no database " + place);
  const auto store = OpenStore(place);
  try {
    const std::string password = ReadPassword();
    Accounts::RequireNewPassword(password);
    // Hashing is slow on purpose, so it is done before the transaction begins.
    const std::string hash = HashPassword(password, PasswordCost::interactive);
    if (hash.empty()) throw std::runtime_error("There is not enough memory");

    store->Begin(true);
    SignIns signIns;
    Database transaction(*store, signIns, SystemClock().Now());
    Accounts accounts(transaction);
    // A refused token throws past Commit, so the change is not committed.
    accounts.CompleteReset(accounts.RequireReset(token), hash);
    store->Commit();
  } catch (const Refusal& refusal) {
    throw std::runtime_error(refusal.error.message);
  }
  std::cout << "The password is changed.\n";
}

}  // namespace pg
