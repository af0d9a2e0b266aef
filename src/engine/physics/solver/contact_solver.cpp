#include "engine/physics/solver/contact_solver.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace pg::physics {
namespace {

constexpr int kIterations = 8;
constexpr double kLeastBounceSpeed = 0.5;
constexpr double kFloorNormalY = 0.5;
constexpr double kInertia = 0.4;  // Of a solid sphere, over mass and radius squared.
constexpr double kEdgeTolerance = 5e-4;
constexpr double kFaceTolerance = 1e-8;
constexpr double kNearlyParallel = 0.9;

// Insertion sort: the lists are tiny, and it is stable without allocating.
template <typename Less>
void Order(std::vector<Contact>& contacts, Less less) {
  for (auto next = contacts.begin(); next != contacts.end(); ++next) {
    std::rotate(std::upper_bound(contacts.begin(), next, *next, less), next, next + 1);
  }
}

// The edges of neighbouring triangles lie in the plane that the ball rolls on; as contacts they would be bumps.
void DropSeams(std::vector<Contact>& contacts) {
  Order(contacts,
        [](const Contact& a, const Contact& b) { return a.onFace != b.onFace ? a.onFace : a.distance < b.distance; });
  auto keptEnd = contacts.begin();
  for (const Contact& contact : contacts) {
    const double tolerance = contact.onFace ? kFaceTolerance : kEdgeTolerance;
    const bool hidden = std::any_of(contacts.begin(), keptEnd, [&](const Contact& kept) {
      // What moves can sink into the ground, and must not hide it.
      if (kept.moving && !contact.moving && kept.distance < contact.distance - kContactSkin) return false;
      return glm::dot(contact.point - kept.point, kept.normal) < tolerance;
    });
    if (!hidden) *keptEnd++ = contact;
  }
  contacts.erase(keptEnd, contacts.end());
}

double Gap(const Ball& ball, const Contact& contact) {
  return glm::dot(ball.position - contact.point, contact.normal) - ball.radius;
}

// By position only, so it adds no speed. No single push carries the centre through a wall that is not yet a contact.
void PushOut(Ball& ball, std::span<const Contact> contacts) {
  for (const Contact& contact : contacts) {
    ball.position += contact.normal * std::clamp(-Gap(ball, contact), 0.0, ball.radius * (contact.moving ? 0.4 : 1.0));
  }
}

double NormalSpeed(const Ball& ball, const Contact& contact) {
  return glm::dot(ball.velocity - contact.surfaceVelocity, contact.normal);
}

void Prepare(const Ball& ball, Contact& contact, double seconds) {
  const Surface::Response& response = contact.normal.y > kFloorNormalY ? contact.surface->floor : contact.surface->wall;
  const double approach = -NormalSpeed(ball, contact);
  const bool bounces = approach > kLeastBounceSpeed;
  contact.friction = response.friction;
  contact.restitution = bounces ? response.restitution : 0;
  contact.leastNormalSpeed = bounces ? approach * contact.restitution : -std::max(Gap(ball, contact), 0.0) / seconds;
}

void SetNormalImpulse(Ball& ball, Contact& contact, double impulse) {
  ball.velocity += contact.normal * (impulse - contact.normalImpulse);
  contact.normalImpulse = impulse;
}

double MissingSpeed(const Ball& ball, const Contact& contact) {
  return contact.leastNormalSpeed - NormalSpeed(ball, contact);
}

void SolveNormal(Ball& ball, Contact& contact) {
  SetNormalImpulse(ball, contact, std::max(contact.normalImpulse + MissingSpeed(ball, contact), 0.0));
}

// Solved one after the other, two nearly parallel normals converge so slowly that a ball jitters in a shallow valley.
void SolveNormalPair(Ball& ball, Contact& first, Contact& second) {
  SetNormalImpulse(ball, first, 0);
  SetNormalImpulse(ball, second, 0);
  const double a = MissingSpeed(ball, first), b = MissingSpeed(ball, second);
  const double cosine = glm::dot(first.normal, second.normal);
  if (a > b * cosine && b > a * cosine && cosine < 1 - 1e-12) {
    SetNormalImpulse(ball, first, (a - b * cosine) / (1 - cosine * cosine));
    SetNormalImpulse(ball, second, (b - a * cosine) / (1 - cosine * cosine));
  } else {
    SetNormalImpulse(ball, a > b ? first : second, std::max({a, b, 0.0}));
  }
}

void SolveFriction(Ball& ball, Contact& contact) {
  if (contact.friction == 0) return;
  const Vector arm = -contact.normal * ball.radius;
  Vector slip = ball.velocity + glm::cross(ball.spin, arm) - contact.surfaceVelocity;
  slip -= contact.normal * glm::dot(slip, contact.normal);

  Vector impulse = contact.frictionImpulse - slip * (kInertia / (1 + kInertia));
  const double limit = contact.friction * contact.normalImpulse;
  if (const double squared = glm::dot(impulse, impulse); squared > limit * limit) impulse *= limit / std::sqrt(squared);

  const Vector change = impulse - contact.frictionImpulse;
  ball.velocity += change;
  ball.spin += glm::cross(arm, change) / (kInertia * ball.radius * ball.radius);
  contact.frictionImpulse = impulse;
}

void Iterate(Ball& ball, std::span<Contact> contacts) {
  for (size_t i = 0; i < contacts.size(); ++i) {
    Contact& contact = contacts[i];
    const auto partner = std::find_if(contacts.begin() + i + 1, contacts.end(), [&](const Contact& other) {
      return glm::dot(contact.normal, other.normal) > kNearlyParallel;
    });
    if (partner != contacts.end()) {
      SolveNormalPair(ball, contact, *partner);
    } else {
      SolveNormal(ball, contact);
    }
    SolveFriction(ball, contact);
  }
}

// A ball that kept its forward spin would curve back to the wall (45 degrees in, 12 out), so the roll rebounds too.
void ReflectSpin(Ball& ball, const Contact& contact) {
  if (contact.friction != 0 || contact.normalImpulse == 0 || std::abs(contact.normal.y) > kFloorNormalY) return;
  const Vector rollAxis = glm::normalize(glm::cross(Vector(0, 1, 0), contact.normal));
  const double rollAway = glm::dot(ball.spin, rollAxis);
  if (rollAway < 0) ball.spin -= rollAxis * (rollAway * (1 + contact.restitution));
}

}  // namespace

void SolveContacts(Ball& ball, std::vector<Contact>& contacts, double seconds) {
  if (contacts.size() > 1) {
    DropSeams(contacts);
    // What stands still has the last word, so the ground wins a squeeze.
    Order(contacts, [](const Contact& a, const Contact& b) { return a.moving && !b.moving; });
  }
  PushOut(ball, contacts);
  for (Contact& contact : contacts) Prepare(ball, contact, seconds);
  for (int i = contacts.size() > 1 ? kIterations : 1; i > 0; --i) Iterate(ball, contacts);
  for (const Contact& contact : contacts) ReflectSpin(ball, contact);
}

}  // namespace pg::physics
