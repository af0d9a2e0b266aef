#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Routines are coroutines that the frame loop steps:
//
//   Routine Door::Open(float delay) {                  // Parameters by value: the caller's are gone after a wait.
//     co_await Wait(delay);
//     auto sound = co_await LoadAsset<Sound>("Creak");
//     const bool locked = co_await TryLock();          // A `RoutineOf<bool>`, run as part of this routine.
//   }
//
// Anything with `bool IsCompleted() const` can be awaited too (a backend task, a started routine), and is the result.
//
// g++ 12 destroys twice a by-value lambda capture or an aggregate that is built inside a `co_await` expression.
// Capture by reference or `this`, or name the value first. A routine should not itself be a lambda with captures.
namespace pg {
namespace detail {

struct RoutineState;

// The condition on which a suspended routine goes on.
struct Wakeup {
  enum class Kind { gameTime, realTime, condition, endOfFrame, physicsStep };

  Kind kind = Kind::condition;
  float seconds = 0;
  std::function<bool()> condition;
};

void Suspend(RoutineState& routine, std::coroutine_handle<> at, Wakeup wakeup);

class Waiter {
 public:
  explicit Waiter(Wakeup::Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> at) const {
    Suspend(*at.promise().routine, at, {kind, seconds});
  }
  void await_resume() const {}

 private:
  Wakeup::Kind kind;
  float seconds;
};

template <class T>
concept Completable = requires(const T& work) {
  { work.IsCompleted() } -> std::convertible_to<bool>;
};

template <Completable Work>
class CompletionWaiter {
 public:
  explicit CompletionWaiter(Work work) : work(std::move(work)) {}

  bool await_ready() const { return work.IsCompleted(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> at) const {
    Suspend(*at.promise().routine, at, {.condition = [this] { return work.IsCompleted(); }});
  }
  auto await_resume() {
    if constexpr (requires { work.AwaitResult(); }) {
      return work.AwaitResult();
    } else {
      return std::move(work);
    }
  }

 private:
  Work work;
};

struct PromiseBase {
  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
      return finished.promise().caller;
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  [[noreturn]] void unhandled_exception() const noexcept;

  template <class Awaited>
  auto await_transform(Awaited&& awaited) const {
    using Plain = std::remove_cvref_t<Awaited>;
    if constexpr (Completable<Plain>) {
      return CompletionWaiter<Plain>(std::forward<Awaited>(awaited));
    } else {
      return Plain(std::forward<Awaited>(awaited));
    }
  }

  RoutineState* routine = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T value) { result = std::move(value); }
  T TakeResult() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() const {}
  void TakeResult() const {}
};

}  // namespace detail

// Does nothing until it is started by a component or awaited by another routine.
template <class T>
class [[nodiscard]] RoutineOf {
 public:
  struct promise_type : detail::PromiseResult<T> {
    RoutineOf get_return_object() { return RoutineOf(Frame::from_promise(*this)); }
  };
  using Frame = std::coroutine_handle<promise_type>;

  RoutineOf(RoutineOf&& other) noexcept : frame(other.Release()) {}
  ~RoutineOf() {
    if (frame) frame.destroy();
  }

  Frame Release() { return std::exchange(frame, nullptr); }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
    frame.promise().routine = caller.promise().routine;
    frame.promise().caller = caller;
    return frame;
  }
  T await_resume() const { return frame.promise().TakeResult(); }

 private:
  explicit RoutineOf(Frame frame) : frame(frame) {}

  Frame frame;
};

using Routine = RoutineOf<void>;

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state(std::move(state)) {}

  // Also true once it was stopped, and for an empty handle.
  bool IsCompleted() const;
  void Stop() const;

 private:
  std::weak_ptr<detail::RoutineState> state;
};

// These always suspend; a wait in seconds lasts at least until the next frame.
inline detail::Waiter Wait(float seconds) { return detail::Waiter(detail::Wakeup::Kind::gameTime, seconds); }
inline detail::Waiter WaitRealTime(float seconds) { return detail::Waiter(detail::Wakeup::Kind::realTime, seconds); }
inline detail::Waiter NextFrame() { return WaitRealTime(0); }
inline detail::Waiter EndOfFrame() { return detail::Waiter(detail::Wakeup::Kind::endOfFrame); }
inline detail::Waiter NextPhysicsStep() { return detail::Waiter(detail::Wakeup::Kind::physicsStep); }

// Tests now and then once a frame; does not suspend when the condition already holds.
template <std::predicate Condition>
class WaitUntil {
 public:
  explicit WaitUntil(Condition condition) : condition(std::move(condition)) {}

  bool IsCompleted() const { return condition(); }
  void AwaitResult() const {}

 private:
  Condition condition;
};

}  // namespace pg
