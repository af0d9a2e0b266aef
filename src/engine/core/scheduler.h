#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace pg {

class Component;

// Steps the routines and delayed calls of a world. Components reach it through their own methods.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  // An empty name stands for every routine or call of the owner.
  RoutineHandle Start(Component& owner, std::string name, Routine routine);
  void Stop(const Component& owner, std::string_view name);

  // An interval of 0 calls once.
  void Call(Component& owner, std::string name, float delay, float interval, std::function<void()> action);
  void Cancel(const Component& owner, std::string_view name);
  bool IsPending(const Component& owner, std::string_view name) const;

  void RunCalls();
  void ResumeAfterUpdate() { Resume(Moment::update); }
  void ResumeAfterPhysicsStep() { Resume(Moment::physicsStep); }
  void ResumeAtEndOfFrame() { Resume(Moment::endOfFrame); }

 private:
  enum class Moment { update, physicsStep, endOfFrame };
  struct DelayedCall;

  static bool IsDue(const detail::RoutineState& routine, Moment moment);
  void Resume(Moment moment);

  std::vector<std::shared_ptr<detail::RoutineState>> routines;
  std::vector<std::unique_ptr<DelayedCall>> calls;
};

}  // namespace pg
