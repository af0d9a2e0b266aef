#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "backend/client/transport.h"

namespace pg::backend {

// One connected device. Only the service's thread touches it.
struct Session : std::enable_shared_from_this<Session> {
  std::string peer;
  std::function<void(Packet)> deliver;

  // While a password is being hashed, the device's later requests wait, so that their order holds.
  bool hashing = false;
  std::list<Request> waiting;
  bool closed = false;
};

}  // namespace pg::backend
