#pragma once

#include <map>
#include <string>

#include "backend/client/client.h"
#include "backend/client/transport.h"

namespace pg::backend {

// The client's memory of one listened-to node. The service only ever says what children are now; comparing that with
// what was seen last gives the events, for the first batch and after a reconnect as for a single write.
class ChildListener {
 public:
  ChildListener(std::string path, AccountRef account, std::weak_ptr<ChildHandlers> handlers)
      : account(std::move(account)), path(std::move(path)), handlers(std::move(handlers)) {}

  const std::string& Path() const { return path; }
  bool IsCancelled() const { return handlers.expired(); }
  void Cancel() { handlers.reset(); }

  void Apply(const Packet& children);
  void Fail(const Error& error);

  AccountRef account;         // Who was signed in when it began.
  bool needsRequest = false;  // The service does not know this listener.

 private:
  void Update(const Snapshot& child);
  void Raise(ChildHandler ChildHandlers::*which, const ChildEvent& event) const;

  std::string path;
  std::weak_ptr<ChildHandlers> handlers;
  std::map<std::string, Snapshot> seen;
};

}  // namespace pg::backend
