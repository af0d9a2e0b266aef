#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace pg::backend {

// Keeps a handler subscribed for as long as it lives. It may outlive what it is subscribed to.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<void> handler) : handler(std::move(handler)) {}

  void Cancel() { handler.reset(); }

 private:
  std::shared_ptr<void> handler;
};

// Handlers may subscribe and cancel while the signal is being raised.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Subscribe(Handler handler) {
    auto shared = std::make_shared<Handler>(std::move(handler));
    std::erase_if(handlers, [](const auto& weak) { return weak.expired(); });
    handlers.push_back(shared);
    return Subscription(std::move(shared));
  }

  void Raise(Args... args) const {
    for (const auto& weak : std::vector(handlers)) {
      if (const auto handler = weak.lock()) (*handler)(args...);
    }
  }

 private:
  std::vector<std::weak_ptr<Handler>> handlers;
};

}  // namespace pg::backend
