/*
 * Compares the pairs reported in this step with those of the step before and calls component
 * handlers accordingly. A pair that is missing now gets an exit, a new one an enter, a repeated
 * one a stay. Each side hears of it through the collider's object and, where that is a different
 * object, through the body's.
 */
#include "engine/physics/solver/contact_events.h"

#include <algorithm>

namespace pg::physics {
namespace {

using Pair = ContactEvents::Pair;

struct Handlers {
  void (Component::*trigger)(Collider&);
  void (Component::*collision)(const Collision&);
};

constexpr Handlers kEnter{&Component::OnTriggerEnter, &Component::OnCollisionEnter};
constexpr Handlers kStay{&Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Handlers kExit{&Component::OnTriggerExit, &Component::OnCollisionExit};

// The order of the two matters: (A, B) does not match (B, A), so a reporter must keep to one order
// from step to step.
bool Contains(const std::vector<Pair>& pairs, const Pair& wanted) {
  return std::any_of(pairs.begin(), pairs.end(), [&](const Pair& pair) {
    return pair.trigger == wanted.trigger && pair.first.Get() == wanted.first.Get() &&
           pair.second.Get() == wanted.second.Get();
  });
}

void Tell(Object& receiver, const Handlers& handlers, bool trigger, const Collision& collision) {
  // Size and element are read anew each round, since a handler may change the list.
  for (size_t i = 0; i < receiver.Components().size(); ++i) {
    Component& component = *receiver.Components()[i];
    if (!component.IsLive()) continue;
    if (trigger) {
      (component.*handlers.trigger)(collision.collider);
    } else {
      (component.*handlers.collision)(collision);
    }
  }
}

void TellBoth(const Pair& pair, const Handlers& handlers) {
  // A pair from the last step may refer to a collider that is gone by now.
  if (!pair.first || !pair.second) return;
  const auto tellSide = [&](Collider& own, Object* body, const Collision& collision) {
    Tell(own.Owner(), handlers, pair.trigger, collision);
    if (body && body != &own.Owner()) Tell(*body, handlers, pair.trigger, collision);
  };
  tellSide(*pair.first, pair.firstBody, {*pair.second, pair.relativeVelocity, pair.point, pair.normal});
  // The second side sees the meeting reversed: a normal of (0, 1, 0) becomes (0, -1, 0).
  tellSide(*pair.second, pair.secondBody, {*pair.first, -pair.relativeVelocity, pair.point, -pair.normal});
}

}  // namespace

void ContactEvents::Deliver() {
  for (const Pair& pair : previous) {
    if (!Contains(current, pair)) TellBoth(pair, kExit);
  }
  for (const Pair& pair : current) TellBoth(pair, Contains(previous, pair) ? kStay : kEnter);
  previous.swap(current);
  current.clear();
}

}  // namespace pg::physics
