/*
 * Moves a ball through one physics step in equal sub-steps, each of which moves it, finds its
 * contacts and lets the solver change its velocity. Gather collects nearby solids and mesh
 * triangles once for the rest of the step, and FindContacts tests only those. What the ball
 * touched is summed up per solid in a list that the next call overwrites.
 */
#include "engine/physics/solver/ball_stepper.h"

#include <algorithm>
#include <cmath>

namespace pg::physics {
namespace {

constexpr int kSubSteps = 16;

double SubStepDamping(double drag, double seconds) {
  return drag > 0 ? std::pow(1 + drag * seconds, -1.0 / kSubSteps) : 1;
}

Pose PoseAt(const Solid& solid, double fraction) {
  if (!solid.Moving()) return solid.to;
  return {glm::mix(solid.from.position, solid.to.position, fraction),
          glm::slerp(solid.from.rotation, solid.to.rotation, fraction)};
}

}  // namespace

const std::vector<Touch>& BallStepper::Step(Ball& ball, const Solid* self, const BallForces& forces, double seconds) {
  const double subStep = seconds / kSubSteps;
  const double damping = SubStepDamping(forces.drag, seconds);
  const double spinDamping = SubStepDamping(forces.angularDrag, seconds);
  touches.clear();

  for (int done = 1; done <= kSubSteps; ++done) {
    // The cap comes before the move, so speed gained from the last contacts or from outside cannot
    // carry the ball too far.
    if (glm::dot(ball.velocity, ball.velocity) > kTopSpeed * kTopSpeed) {
      ball.velocity = glm::normalize(ball.velocity) * kTopSpeed;
    }
    ball.position += ball.velocity * subStep;
    ball.velocity = (ball.velocity + forces.gravity * subStep) * damping;
    ball.spin *= spinDamping;
    if (!self) continue;

    const Vector strayed = ball.position - gatheredAt;
    // The first sub-step always gathers. Later ones do so only if a bounce, say, took the ball out
    // of the gathered range, and then only for the time that is left.
    if (done == 1 || glm::dot(strayed, strayed) > leeway * leeway) Gather(ball, *self, seconds - done * subStep);
    FindContacts(ball, double(done) / kSubSteps);
    SolveContacts(ball, contacts, subStep);
    for (const Contact& contact : contacts) {
      Touch& touch = TouchOf(*neighbours[contact.source].solid);
      // The impulse adds up over the step, while point, normal and surface velocity are those of
      // the latest contact.
      touch = {touch.solid, contact.point, contact.normal, contact.surfaceVelocity, touch.impulse + contact.Impulse()};
    }
  }
  return touches;
}

// Asks the broad phase once for everything that the ball can reach in `seconds`.
void BallStepper::Gather(const Ball& ball, const Solid& self, double seconds) {
  // Centred halfway along the expected path, so one sphere covers both ends. At speed 10 with 0.01
  // seconds left, the centre is 0.05 ahead and the leeway 0.053.
  gatheredAt = ball.position + ball.velocity * (seconds / 2);
  leeway = glm::length(ball.velocity) * (seconds / 2) + 0.003;
  const double reach = leeway + ball.radius + kContactSkin;

  neighbours.clear();
  triangles.clear();
  space.CollectNear(gatheredAt, reach, solids);
  for (Solid* solid : solids) {
    if (solid == &self) continue;
    const size_t firstTriangle = triangles.size();
    if (solid->IsMesh()) {
      const Vector local = solid->to.ToLocal(gatheredAt);
      // Triangles are picked at the solid's final pose but tested at poses on the way there, so
      // the reach grows by the distance between the two, plus a tenth.
      const double travel = solid->Moving() ? 1.1 * glm::distance(local, solid->from.ToLocal(gatheredAt)) : 0;
      solid->CollectTriangles(local, reach + travel, triangles);
      if (triangles.size() == firstTriangle) continue;
    }
    // The neighbours share one triangle list; each owns the range from firstTriangle up to, but
    // not including, endTriangle.
    neighbours.push_back({solid, firstTriangle, triangles.size()});
  }
}

void BallStepper::FindContacts(const Ball& ball, double fractionOfStep) {
  contacts.clear();
  for (int source = 0; source < std::ssize(neighbours); ++source) {
    const Neighbour& neighbour = neighbours[source];
    Solid& solid = *neighbour.solid;
    const Pose pose = PoseAt(solid, fractionOfStep);
    const Vector probe = pose.ToLocal(ball.position);

    const auto consider = [&](const Nearest& nearest) {
      if (solid.isTrigger) {
        // Being inside a trigger is only noted, with no impulse. Solids count from a skin's width
        // further out, so the solver hears of them before the ball touches.
        if (nearest.distance <= ball.radius) TouchOf(solid);
      } else if (nearest.distance <= ball.radius + kContactSkin) {
        const Vector arm = pose.rotation * nearest.point;
        contacts.push_back({{pose.position + arm, pose.rotation * nearest.normal, nearest.distance, nearest.onFace},
                            solid.motion.At(arm),
                            &solid.surface,
                            solid.Moving(),
                            source});
      }
    };
    // A primitive gives at most one contact, a mesh one for each triangle in reach.
    if (!solid.IsMesh()) consider(NearestOnPrimitive(solid.shape, probe));
    for (size_t i = neighbour.firstTriangle; i < neighbour.endTriangle; ++i) consider(NearestOn(triangles[i], probe));
  }
}

Touch& BallStepper::TouchOf(Solid& solid) {
  // New solids go to the end, which keeps the order of first touch. Adding one may move the list,
  // so a returned reference holds only until the next call.
  const auto known = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.solid == &solid; });
  return known != touches.end() ? *known : touches.emplace_back(Touch{&solid});
}

}  // namespace pg::physics
