#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace pg {

class Collider;
struct Collision;

// One behaviour of an object. Its object is known from `OnCreate` on, not yet in the constructor.
class Component : public Entity {
 public:
  Object& Owner() const { return *owner; }

  // Shorthands for the same on the owner.
  template <class T>
  T* Get() const {
    return owner->Get<T>();
  }
  void SetActive(bool active) const { owner->SetActive(active); }

  // A component that is not enabled gets no start, step or update handlers; its routines go on.
  void SetEnabled(bool value);
  bool IsEnabled() const { return enabled; }
  // Between `OnEnable` and `OnDisable`.
  bool IsLive() const { return live; }

  // Takes only this component off its object, at the next destruction point of the frame.
  void Remove();

  // Runs the routine to its first wait. It ends when the object is deactivated or destroyed, and does not start at
  // all on an inactive object.
  RoutineHandle StartRoutine(Routine routine) { return StartRoutine("", std::move(routine)); }
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines() { StopRoutine(""); }

  // Calls in game time. They survive deactivation, end with the component, and catch up within a long frame.
  void CallAfter(std::string name, float seconds, std::function<void()> action);
  void CallEvery(std::string name, float firstAfter, float interval, std::function<void()> action);
  void CancelCall(std::string_view name);
  void CancelAllCalls() { CancelCall(""); }
  bool IsCallPending(std::string_view name) const;

  // The engine calls these; override them privately, or protected where a subclass builds on them.
  virtual void OnCreate() {}  // Once, when the object is first active.
  virtual void OnEnable() {}
  virtual void OnStart() {}  // Once, before the first update.
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}               // Only after an `OnCreate`.
  virtual void OnPause(bool /*paused*/) {}  // The app leaves the foreground, or returns to it.
  virtual void OnQuit() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 private:
  friend class Object;
  friend class World;

  Object* owner = nullptr;
  size_t liveIndex = 0;  // Its place in the world's list while it is live.
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool removed = false;
  bool hasRoutines = false;  // Spares most components the search when they are deactivated.
};

}  // namespace pg
