#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/client/transport.h"

namespace pg::backend {

// Stands between a client and its service, records the requests, and spoils the ones that a test names.
class FaultyTransport final : public Transport {
 public:
  using Match = std::function<bool(const Request&)>;
  static constexpr int kAlways = -1;

  explicit FaultyTransport(std::unique_ptr<Transport> inner) : inner(std::move(inner)) {}

  static Match On(Operation operation, std::string targetPrefix = {}) {
    return [=](const Request& request) {
      return request.operation == operation && request.target.starts_with(targetPrefix);
    };
  }

  // The request fails, as `unavailable` unless told otherwise, and never reaches the service.
  void Fail(Match match, int times = 1, ErrorCode code = ErrorCode::unavailable) {
    faults.push_back({std::move(match), times, true, false, code});
  }
  // Counts from 1 and from now, and leaves analytics events out.
  void FailNth(int n) {
    Fail([n](const Request& request) mutable { return request.operation != Operation::logEvent && --n == 0; });
  }
  // The request vanishes, so its task times out.
  void Swallow(Match match, int times = 1) { faults.push_back({std::move(match), times, false}); }
  // The service carries the request out, but its answer vanishes, as when the line breaks or the game is killed.
  void LoseAnswer(Match match, int times = 1) { faults.push_back({std::move(match), times, false, true}); }
  void Heal() { faults.clear(); }

  // Every request so far, spoilt or not, without the contents of files.
  const std::vector<Request>& Sent() const { return sent; }

  void Send(Request request) override {
    sent.emplace_back(request).bytes = std::string();
    for (Fault& fault : faults) {
      if (fault.times == 0 || !fault.match(request)) continue;
      if (fault.times > 0) --fault.times;
      if (fault.answered) failures.push_back({.id = request.id, .error = Error{fault.code, "Spoilt"}});
      if (!fault.reaches) return;
      lostAnswers.push_back(request.id);
      break;
    }
    inner->Send(std::move(request));
  }

  std::vector<Packet> Receive() override {
    std::vector<Packet> packets = inner->Receive();
    std::erase_if(packets, [&](const Packet& packet) {
      return packet.kind == Packet::Kind::reply && std::ranges::find(lostAnswers, packet.id) != lostAnswers.end();
    });
    for (Packet& failure : std::exchange(failures, {})) packets.push_back(std::move(failure));
    return packets;
  }

  void Flush(std::chrono::milliseconds limit) override { inner->Flush(limit); }
  bool IsConnected() const override { return inner->IsConnected(); }

 private:
  struct Fault {
    Match match;
    int times;
    bool answered;
    bool reaches = false;
    ErrorCode code = ErrorCode::unavailable;
  };

  std::unique_ptr<Transport> inner;
  std::vector<Fault> faults;
  std::vector<Packet> failures;
  std::vector<std::int64_t> lostAnswers;
  std::vector<Request> sent;
};

}  // namespace pg::backend
