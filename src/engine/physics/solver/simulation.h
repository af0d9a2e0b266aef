#pragma once

#include "engine/physics/solver/ball_stepper.h"
#include "engine/physics/solver/collider_set.h"
#include "engine/physics/solver/contact_events.h"

namespace pg::physics {

// One physics step: crafts glide, balls roll, triggers are tested, and only then do the handlers run.
class Simulation {
 public:
  void Step(double seconds);

  Space space;
  ColliderSet colliders{space};

 private:
  void MoveCraft(Solid& craft, double seconds);
  void MoveBall(Solid& solid, double seconds);
  void FindTriggers(Solid& visitor);
  void Report(Solid& first, Solid& second, const Vector& relativeVelocity = {}, const Vector& point = {},
              const Vector& normal = {});

  BallStepper stepper{space};
  ContactEvents events;
  std::vector<Solid*> nearby;
};

}  // namespace pg::physics
