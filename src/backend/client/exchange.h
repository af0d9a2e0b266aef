#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "backend/client/transport.h"

namespace pg::backend {

// Pairs requests with their replies and sees to it that each gets exactly one, in the order of the requests.
class Exchange {
 public:
  using Handler = std::function<void(const Packet&)>;

  Exchange(std::unique_ptr<Transport> transport, std::function<bool()> networkUp);

  // `arrived` runs with the events, and only for a reply that really came; `finished` runs after all events.
  void Send(Request request, Handler finished, Handler arrived = {});
  // Nobody hears how it went.
  void SendAndForget(Request request);
  // Finishes in its turn without troubling the service.
  void Finish(std::optional<Error> error, Handler finished);

  // Hands what is not a reply to `onEvent`. `elapsed` is in seconds.
  void Receive(float elapsed, const Handler& onEvent);
  void FinishAnswered();
  void Flush(std::chrono::milliseconds limit) { transport->Flush(limit); }

  bool IsReachable() const { return networkUp() && transport->IsConnected(); }
  bool IsWaiting() const { return !pending.empty(); }

 private:
  struct Pending {
    std::int64_t id = 0;
    Handler finished;
    Handler arrived;
    float age = 0;
    std::optional<Packet> reply;
  };

  std::optional<Error> Obstacle(const Request& request);
  void Match(Packet reply);

  std::unique_ptr<Transport> transport;
  std::function<bool()> networkUp;
  std::deque<Pending> pending;  // By id.
  std::int64_t lastId = 0;
  bool wasCutOff = false;
};

}  // namespace pg::backend
