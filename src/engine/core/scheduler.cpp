/*
 * Runs coroutines and delayed calls on behalf of components. `Start` takes over a routine's frame
 * and runs it to its first wait, `Suspend` records where and for what it waits, and `Resume`
 * continues those that are due. Stopping a routine or cancelling a call only marks its entry;
 * `Resume` and `RunCalls` erase marked entries after their loops, so indexes stay valid while user
 * code runs.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <exception>

#include "base/log.h"
#include "engine/core/component.h"

namespace pg {
namespace {

// Frame times are floats, so thirty frames of 1/60 s may sum to a hair under half a second.
constexpr double kTimeTolerance = 1e-5;

// An empty name matches everything of the owner. An item whose owner is gone matches nothing.
template <class Item>
bool Matches(const Item& item, const Component& owner, std::string_view name) {
  return item.owner.Get() == &owner && (name.empty() || item.name == name);
}

}  // namespace

namespace detail {

struct RoutineState {
  // A routine that is stopped from inside itself runs on to its next wait; only then can its frames go.
  void Stop() {
    stopped = true;
    if (running || !root) return;
    // A condition may point into the frame, so it is dropped first. `root` is cleared before the
    // frame is destroyed, so that a nested `Stop` from a local's destructor finds nothing left to
    // destroy.
    wakeup = {};
    std::exchange(root, nullptr).destroy();
  }

  void Run() {
    running = true;
    leaf.resume();
    running = false;
    // A finished routine goes through `Stop` as well: that frees its frame and sets the mark by
    // which `Resume` erases it and handles read as completed.
    if (stopped || root.done()) Stop();
  }

  Ref<Component> owner;
  std::string name;
  std::coroutine_handle<> root;  // Owns the frames of the routines that it awaits.
  std::coroutine_handle<> leaf;  // Where it goes on.
  Wakeup wakeup;
  double wakeTime = 0;
  int64_t suspendedInFrame = 0;
  bool running = false;
  bool stopped = false;
};

void Suspend(RoutineState& routine, std::coroutine_handle<> at, Wakeup wakeup) {
  const Time& time = Service<Time>();
  // May be the frame of an awaited routine, nested at any depth. Resuming it is enough, since each
  // one returns to its caller when it finishes.
  routine.leaf = at;
  routine.wakeTime = (wakeup.kind == Wakeup::Kind::realTime ? time.unscaledNow : time.now) + wakeup.seconds;
  routine.suspendedInFrame = time.frame;
  routine.wakeup = std::move(wakeup);
}

void PromiseBase::unhandled_exception() const noexcept {
  LogError("an exception left a routine");
  std::terminate();
}

}  // namespace detail

bool RoutineHandle::IsCompleted() const {
  const auto routine = state.lock();
  // The state is gone once `Resume` has erased the routine, which counts as completed.
  return !routine || routine->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto routine = state.lock()) routine->Stop();
}

struct Scheduler::DelayedCall {
  Ref<Component> owner;
  std::string name;
  double due = 0;
  double interval = 0;
  std::function<void()> action;
  bool ended = false;

  bool IsPending() const { return !ended && owner; }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
  for (const auto& routine : routines) routine->Stop();
}

RoutineHandle Scheduler::Start(Component& owner, std::string name, Routine routine) {
  const Routine::Frame frame = routine.Release();
  const auto state = std::make_shared<detail::RoutineState>(detail::RoutineState{owner, std::move(name), frame, frame});
  // Must be set before the first run, because each wait reaches `Suspend` through this pointer.
  // The state is also listed before it runs, so that the routine's own code can stop it by name.
  frame.promise().routine = state.get();
  routines.push_back(state);
  state->Run();
  return RoutineHandle(state);
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
  // By index: the destructors of a routine's locals may start others.
  for (size_t i = 0; i < routines.size(); ++i) {
    if (Matches(*routines[i], owner, name)) routines[i]->Stop();
  }
}

bool Scheduler::IsDue(const detail::RoutineState& routine, Moment moment) {
  using Kind = detail::Wakeup::Kind;
  const Time& time = Service<Time>();
  // A timed wait that began in frame 7 goes on in frame 8 at the earliest, even when it is for 0
  // seconds.
  const bool laterUpdate = moment == Moment::update && time.frame > routine.suspendedInFrame;
  switch (routine.wakeup.kind) {
    case Kind::gameTime: return laterUpdate && time.now + kTimeTolerance >= routine.wakeTime;
    case Kind::realTime: return laterUpdate && time.unscaledNow + kTimeTolerance >= routine.wakeTime;
    case Kind::condition: return moment == Moment::update && routine.wakeup.condition();
    case Kind::endOfFrame: return moment == Moment::endOfFrame;
    case Kind::physicsStep: return moment == Moment::physicsStep;
  }
  return false;
}

void Scheduler::Resume(Moment moment) {
  // The count is fixed, so routines started during this pass, which `Start` has already run to
  // their first wait, are not resumed again. The list may grow meanwhile; the states stay where
  // they are, as it holds only pointers.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    detail::RoutineState& routine = *routines[i];
    if (!routine.stopped && IsDue(routine, moment)) routine.Run();
  }
  std::erase_if(routines, [](const auto& routine) { return routine->stopped; });
}

void Scheduler::Call(Component& owner, std::string name, float delay, float interval, std::function<void()> action) {
  calls.push_back(std::make_unique<DelayedCall>(
      DelayedCall{owner, std::move(name), GameTime() + delay, interval, std::move(action)}));
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
  // `|=` keeps a call that has already ended from being revived when it does not match.
  for (const auto& call : calls) call->ended |= Matches(*call, owner, name);
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls, [&](const auto& call) { return !call->ended && Matches(*call, owner, name); });
}

void Scheduler::RunCalls() {
  const double now = GameTime() + kTimeTolerance;
  const size_t count = calls.size();  // What these calls schedule waits for the next frame.
  // Searches afresh after each call, because an action may cancel others. A repeating call catches
  // up: due at 1.0 with interval 0.1, it runs three times when the time is 1.25, and is next due
  // at 1.3. Calls due at the same time run in the order they were scheduled.
  while (true) {
    DelayedCall* earliest = nullptr;
    for (size_t i = 0; i < count; ++i) {
      DelayedCall& call = *calls[i];
      if (call.due <= now && call.IsPending() && (!earliest || call.due < earliest->due)) earliest = &call;
    }
    if (!earliest) break;
    // Updated before the action runs, so that a repeating call can cancel itself from inside and a
    // single one no longer counts as pending.
    earliest->ended = earliest->interval <= 0;
    earliest->due += earliest->interval;
    earliest->action();
  }
  std::erase_if(calls, [](const auto& call) { return !call->IsPending(); });
}

}  // namespace pg
