#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace pg::backend {

class Service;

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any that is free.
  // PEM files. Without them the server speaks in the clear, and so only on a loopback address.
  std::filesystem::path certificateChain;
  std::filesystem::path privateKey;

  // Connections from one network address, and from all. 0 is no limit.
  std::size_t connectionsPerAddress = 64;
  std::size_t connections = 10'000;
  // Connections signed in to one account, where the game opens one for each device. At the limit the account's oldest
  // makes room. 0 is no limit.
  std::size_t connectionsPerAccount = 8;
  // How long a connection may stay without a sign-in. Until then it is the first to make room at a limit.
  std::chrono::seconds signInTime{5};
  // What all connections together may hold of messages that they have begun and not finished.
  std::size_t unfinishedMessageBytes = 64 << 20;
  // The slowest that a message may come in, once it has had a few seconds. 0 is no limit.
  std::size_t leastMessageBytesPerSecond = 8 << 10;
};

// Puts a service on the network: a WebSocket per device, and the pages of pages.h, on one port and one thread.
class Server {
 public:
  // Takes the port. Throws std::runtime_error if it cannot, or cannot use the certificate.
  explicit Server(const ServerOptions& options);
  // Takes no more requests, answers those that it has, and closes every connection.
  ~Server();

  int Port() const;
  // The service has to outlive the server.
  void Serve(Service& service);

 private:
  class Core;
  std::unique_ptr<Core> core;
};

}  // namespace pg::backend
