#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "backend/client/transport.h"

namespace pg::backend {

// A packet that several devices may be sent.
struct SharedPacket {
  explicit SharedPacket(Packet packet) : packet(std::move(packet)) {}

  Packet packet;
  // Its form on the wire without the id, made by the first connection that sends it and kept for the others.
  mutable std::once_flag encodeOnce;
  mutable std::string wireForm;
};

// What the service sends one device. Listeners that hear of one change share the packet, each under its own id.
struct Delivery {
  Delivery(Packet packet) : id(packet.id), shared(std::make_shared<const SharedPacket>(std::move(packet))) {}
  Delivery(std::int64_t id, std::shared_ptr<const SharedPacket> shared) : id(id), shared(std::move(shared)) {}

  const Packet& Shared() const { return shared->packet; }
  // A copy of its own, for a device in the same process.
  Packet Copy() const {
    Packet copy = shared->packet;
    copy.id = id;
    return copy;
  }

  std::int64_t id;
  std::shared_ptr<const SharedPacket> shared;
};

// One connected device. Only the service's thread touches it.
struct Session : std::enable_shared_from_this<Session> {
  std::string peer;
  std::function<void(Delivery)> deliver;

  // While a password is being hashed, the device's later requests wait, so that their order holds.
  bool hashing = false;
  std::list<Request> waiting;
  bool closed = false;
};

}  // namespace pg::backend
