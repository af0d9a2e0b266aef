#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backend/client/transport.h"

namespace pg::backend {

// The thread on which transports do their work. Any number may share one.
class NetworkThread;
std::shared_ptr<NetworkThread> StartNetworkThread();

struct WebSocketOptions {
  std::string address;  // See ServerAddress.
  // Trusted in place of the system's authorities, for a server with a certificate of its own making.
  std::filesystem::path authorityFile;
  std::shared_ptr<NetworkThread> thread;  // None: a thread of its own.
};

// Reaches a hosted server, and keeps trying to whenever it is not connected. It checks the server's certificate and
// name, and speaks in the clear only to this machine. With an address that does not parse it stays offline.
std::unique_ptr<Transport> MakeWebSocketTransport(WebSocketOptions options);

}  // namespace pg::backend
