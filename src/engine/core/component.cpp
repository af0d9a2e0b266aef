/*
 * Passes enabling and removal to the world, and routines and timed calls to the scheduler, which
 * finds them by component and name.
 */
#include "engine/core/component.h"

#include "base/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace pg {

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value) owner->world.Refresh(*this);
}

void Component::Remove() {
  if (!std::exchange(removed, true)) owner->world.doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
  // During unloading, an object that does not persist gets an empty handle without a warning.
  if (owner->world.IsUnloading() && !owner->IsPersistent()) return {};
  if (!owner->IsActive()) {
    LogWarning("A routine cannot start on the inactive object \"{}\"", owner->name);
    return {};
  }
  // Set before the start, because the routine runs to its first wait in there and may deactivate
  // its object, which stops routines only where this is set.
  hasRoutines = true;
  return Service<Scheduler>().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  if (hasRoutines) Service<Scheduler>().Stop(*this, name);
}

void Component::CallAfter(std::string name, float seconds, std::function<void()> action) {
  // An interval of 0 makes it a single call.
  CallEvery(std::move(name), seconds, 0, std::move(action));
}

void Component::CallEvery(std::string name, float firstAfter, float interval, std::function<void()> action) {
  Service<Scheduler>().Call(*this, std::move(name), firstAfter, interval, std::move(action));
}

void Component::CancelCall(std::string_view name) { Service<Scheduler>().Cancel(*this, name); }

bool Component::IsCallPending(std::string_view name) const { return Service<Scheduler>().IsPending(*this, name); }

}  // namespace pg
