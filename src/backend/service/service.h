#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/client/transport.h"
#include "backend/service/service_options.h"
#include "backend/service/session.h"
#include "base/clock.h"

namespace pg::backend {

class Database;

// The backend. One thread of its own works through all requests in order, many to a transaction, and answers them once
// that is on the disk. Every function here may be called from any thread.
class Service {
 public:
  // One device's line to the service, which has to outlive it.
  class Connection {
   public:
    Connection(Service& service, std::shared_ptr<Session> session) : service(service), session(std::move(session)) {}
    Connection(const Connection&) = delete;
    // What has been sent is still carried out.
    ~Connection();

    void Send(Request request);

   private:
    Service& service;
    std::shared_ptr<Session> session;
  };

  // Does not wait for the store to open. If that fails, every request does, as `unusable`.
  Service(ServiceOptions options, const Clock& clock);
  // Finishes what has been sent.
  ~Service();

  // `peer` is what the limits count the device by, such as its network address. `deliver` runs on the service's thread,
  // maybe after the connection's end.
  // A `backlog` is counted up by what the device is told, and has to be counted down by its transport; while it is
  // full, reads are refused before anything is read for them.
  std::unique_ptr<Connection> Connect(std::string peer, std::function<void(Delivery)> deliver,
                                      std::shared_ptr<Backlog> backlog = nullptr);

  // Waits until all that anybody has sent is answered, and the jobs that are due by the clock have run.
  void Settle(std::chrono::milliseconds limit);
  // Runs `work` in a transaction, past the access rules, and waits for it. Listeners hear what it writes.
  std::optional<Error> Administer(const std::function<void(Database&)>& work);

 private:
  class Core;
  std::unique_ptr<Core> core;
};

// Reaches a service in the same process. Any number of clients may share one service.
std::unique_ptr<Transport> MakeEmbeddedTransport(std::shared_ptr<Service> service);

}  // namespace pg::backend
