#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "backend/client/error.h"

namespace pg::backend {

using Nothing = std::monostate;

// The outcome of a request. Copies share it. It completes inside Client::Pump, never inside the call that made it.
template <class T = Nothing>
class Task {
 public:
  bool IsCompleted() const { return state->completed; }
  bool IsFaulted() const { return state->error.has_value(); }
  bool Succeeded() const { return IsCompleted() && !IsFaulted(); }

  // Only for a faulted task.
  const Error& Fault() const { return state->error.value(); }
  // An empty value unless the task has succeeded.
  const T& Result() const { return state->result; }

  // Runs `next` on the thread that pumps the client, when the task completes (at once if it has).
  void Then(std::function<void(const Task&)> next) const {
    if (IsCompleted()) return next(*this);
    state->continuations.push_back(std::move(next));
  }

  // For whoever made the task.
  void Succeed(T result = {}) const {
    state->result = std::move(result);
    Complete();
  }
  void Fail(Error error) const {
    state->error = std::move(error);
    Complete();
  }

 private:
  struct State {
    bool completed = false;
    std::optional<Error> error;
    T result{};
    std::vector<std::function<void(const Task&)>> continuations;
  };

  void Complete() const {
    state->completed = true;
    for (const auto& next : std::exchange(state->continuations, {})) next(*this);
  }

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace pg::backend
