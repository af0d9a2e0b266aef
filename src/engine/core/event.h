#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace pg {

// Calls its listeners in the order in which they were added. A listener may add or remove listeners, or destroy the
// event; one that is added during a call waits for the next.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  // The listener ends with its owner.
  void Listen(Entity& owner, Handler handler) { Add({std::move(handler), owner, true}); }

  template <class Owner, class Base, class Result>
  void Listen(Owner& owner, Result (Base::*method)(Args...)) {
    Listen(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  // For a handler that holds nothing which could go before the event does.
  void Listen(Handler handler) { Add({std::move(handler)}); }

  void Remove(const Entity& owner) {
    for (const auto& listener : listeners) listener->removed |= listener->owner.Get() == &owner;
  }

  void Clear() {
    for (const auto& listener : listeners) listener->removed = true;
    listeners.clear();
  }

  void Raise(Args... args) const {
    for (const auto& listener : std::vector(listeners)) {
      if (!listener->Ended()) listener->handler(args...);
    }
  }

 private:
  struct Listener {
    Handler handler;
    Ref<Entity> owner;
    bool owned = false;
    bool removed = false;

    bool Ended() const { return removed || (owned && !owner); }
  };

  void Add(Listener listener) {
    std::erase_if(listeners, [](const auto& old) { return old->Ended(); });
    listeners.push_back(std::make_shared<Listener>(std::move(listener)));
  }

  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace pg
