#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/service/database.h"
#include "backend/service/session.h"

namespace pg::backend {

// Answers to reads of nodes that have not changed since, kept for as long as a device still has one to be sent: many
// readers of one node then cost one read of the database and one encoding.
class SharedReads {
 public:
  // A reply to `get`, or with `children` the first packet of a listener, without an id.
  std::shared_ptr<const SharedPacket> Read(Database& database, const std::string& path, Packet::Kind kind);
  // After a change at `path`, which the nodes at it, above it and below it show.
  void Forget(const std::string& path);
  // After a transaction has failed, what it read may never have been so.
  void ForgetAll() { kept.clear(); }

 private:
  struct Kept {
    std::weak_ptr<const SharedPacket> reply;
    std::weak_ptr<const SharedPacket> children;
  };

  std::map<std::string, Kept> kept;
  std::size_t sweepAt = 0;
};

}  // namespace pg::backend
