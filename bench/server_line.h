#pragma once

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/websocket/websocket_transport.h"

namespace pg::bench {

inline void AllowManyFiles() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

// One line to the server, signed in, that sends requests without a client in between.
struct Line {
  Line(const std::string& address, const std::shared_ptr<backend::NetworkThread>& thread)
      : transport(backend::MakeWebSocketTransport({.address = address, .thread = thread})) {
    Send({.operation = backend::Operation::signInAsGuest});
    const backend::Packet reply = Await();
    userId = reply.account.value().UserId;
    token = reply.text;
  }

  void Send(backend::Request request) {
    request.id = ++lastId;
    request.token = token;
    transport->Send(std::move(request));
  }

  // Whatever has come until every request has its reply.
  std::vector<backend::Packet> AwaitAll() {
    transport->Flush(std::chrono::minutes(1));
    return transport->Receive();
  }

  // The reply to the last request.
  backend::Packet Await() {
    for (backend::Packet& packet : AwaitAll()) {
      if (packet.kind == backend::Packet::Kind::reply && packet.id == lastId) return packet;
    }
    throw std::runtime_error("The server did not answer");
  }

  std::unique_ptr<backend::Transport> transport;
  std::string userId;
  std::string token;
  std::int64_t lastId = 0;
};

}  // namespace pg::bench
