#pragma once

#include <vector>

#include "engine/physics/solver/geometry.h"
#include "engine/physics/surface.h"

namespace pg::physics {

// A solid sphere of unit mass.
struct Ball {
  Vector position{0};
  Vector velocity{0};
  Vector spin{0};  // Radians per second.
  double radius = 0;
};

struct Contact : Nearest {
  Vector surfaceVelocity{0};
  const Surface* surface = nullptr;
  bool moving = false;
  int source = 0;  // The caller's number for what is touched.

  // Filled by the solver.
  double friction = 0;
  double restitution = 0;
  double leastNormalSpeed = 0;
  double normalImpulse = 0;
  Vector frictionImpulse{0};

  Vector Impulse() const { return normal * normalImpulse + frictionImpulse; }
};

// A ball this close to a surface touches it.
inline constexpr double kContactSkin = 0.001;

// Moves the ball out of what it overlaps and changes its velocity and spin so that it goes no deeper in the next
// `seconds`. Contacts that others make redundant are removed from the list.
void SolveContacts(Ball& ball, std::vector<Contact>& contacts, double seconds);

}  // namespace pg::physics
