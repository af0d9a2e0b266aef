#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "backend/client/transport.h"

namespace pg::backend {

// A packet that several devices may be sent.
struct SharedPacket {
  explicit SharedPacket(Packet packet) : packet(std::move(packet)), size(SizeOf(this->packet)) {}

  // About what the packet takes on the wire, worked out before anything has encoded it.
  static std::size_t SizeOf(const Packet& packet);

  Packet packet;
  std::size_t size;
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

// What a device has been told and has not yet read, counted from the moment that the service decides to tell it until
// the device's transport has sent it. Any thread may look.
struct Backlog {
  explicit Backlog(std::size_t limit) : limit(limit) {}

  bool IsFull() const { return bytes > limit; }

  const std::size_t limit;
  std::atomic<std::size_t> bytes = 0;
  // Set by the service once it has refused to build a reply for a full backlog; the transport then drops the device.
  std::atomic<bool> overflowed = false;
};

// One connected device. Apart from `left`, only the service's thread touches it.
struct Session : std::enable_shared_from_this<Session> {
  std::string peer;
  std::function<void(Delivery)> deliver;
  std::shared_ptr<Backlog> backlog;  // None where nothing is counted, as inside the game.
  // Set as the device goes, while what it has sent may still wait: requests that only read are then dropped.
  std::atomic<bool> left = false;

  // While a password is being hashed, the device's later requests wait, so that their order holds.
  bool hashing = false;
  std::list<Request> waiting;
  bool closed = false;
};

}  // namespace pg::backend
