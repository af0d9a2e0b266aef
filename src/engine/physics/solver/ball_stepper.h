#pragma once

#include <vector>

#include "engine/physics/solver/contact_solver.h"
#include "engine/physics/solver/space.h"

namespace pg::physics {

// A solid that the ball touched, or a trigger that it was in, at some time during a step.
struct Touch {
  Solid* solid = nullptr;
  Vector point{0};
  Vector normal{0};
  Vector surfaceVelocity{0};
  Vector impulse{0};  // All that this solid did to the ball's velocity.
};

struct BallForces {
  Vector gravity{0};
  double drag = 0;
  double angularDrag = 0;
};

// Carries a ball through one physics step. It keeps only scratch space between steps.
class BallStepper {
 public:
  // No sub-step moves a ball of radius 0.04 at this speed as far as its radius, so no wall is passed.
  static constexpr double kTopSpeed = 24;

  explicit BallStepper(const Space& space) : space(space) {}

  // `self` is the ball's own solid; without one the ball touches nothing. The result is in order of first touch and
  // lasts until the next call.
  const std::vector<Touch>& Step(Ball& ball, const Solid* self, const BallForces& forces, double seconds);

 private:
  struct Neighbour {
    Solid* solid = nullptr;
    size_t firstTriangle = 0, endTriangle = 0;
  };

  void Gather(const Ball& ball, const Solid& self, double seconds);
  void FindContacts(const Ball& ball, double fractionOfStep);
  Touch& TouchOf(Solid& solid);

  const Space& space;
  Vector gatheredAt{0};
  double leeway = 0;  // How far the ball can go from `gatheredAt` before it may meet something else.
  std::vector<Solid*> solids;
  std::vector<Neighbour> neighbours;
  std::vector<Triangle> triangles;
  std::vector<Contact> contacts;
  std::vector<Touch> touches;
};

}  // namespace pg::physics
