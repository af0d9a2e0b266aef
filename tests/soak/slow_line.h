#pragma once

#include <deque>
#include <memory>

#include "backend/client/transport.h"

namespace pg::soak {

// Holds back what the service says, in order, so that the player can act while a request is under way.
class SlowLine final : public backend::Transport {
 public:
  // `lag` is in frames, and may change.
  SlowLine(std::unique_ptr<Transport> inner, const int& lag) : inner(std::move(inner)), lag(lag) {}

  std::vector<backend::Packet> Receive() override {
    ++frame;
    for (backend::Packet& packet : inner->Receive()) held.emplace_back(frame + lag, std::move(packet));
    std::vector<backend::Packet> due;
    for (; !held.empty() && held.front().first <= frame; held.pop_front())
      due.push_back(std::move(held.front().second));
    return due;
  }

  void Send(backend::Request request) override { inner->Send(std::move(request)); }
  void Flush(std::chrono::milliseconds limit) override { inner->Flush(limit); }
  bool IsConnected() const override { return inner->IsConnected(); }

 private:
  std::unique_ptr<Transport> inner;
  const int& lag;
  int frame = 0;
  std::deque<std::pair<int, backend::Packet>> held;
};

}  // namespace pg::soak
