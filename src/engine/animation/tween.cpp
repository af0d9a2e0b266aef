/*
 * Builds tweens from two nested functions: the outer one reads where the object starts, and
 * returns the inner one, which writes the value for a given progress. The `Tween...` functions
 * hand these to Animations, and the setters then adjust the tween they get back. Advance counts
 * through the delay, calls the outer function once, and from then on calls the inner one with
 * eased progress.
 */
#include "engine/animation/tween.h"

#include <utility>

#include "engine/animation/animations.h"

namespace pg {
namespace {

using GetVector = Vec3 (Object::*)() const;
using SetVector = Object& (Object::*)(Vec3);

Tween& TweenVector(Object& object, GetVector get, SetVector set, Vec3 to, float seconds) {
  return Animations::Current().Add(object, seconds, [=](Object& start) {
    return [=, from = (start.*get)()](Object& target, float t) { (target.*set)(glm::mix(from, to, t)); };
  });
}

Tween& TweenCoordinate(Object& object, int axis, float to, float seconds) {
  return Animations::Current().Add(object, seconds, [=](Object& start) {
    return [=, from = start.LocalPosition()[axis]](Object& target, float t) {
      // Read afresh each time, so that tweens of the other axes can run alongside.
      Vec3 position = target.LocalPosition();
      position[axis] = glm::mix(from, to, t);
      target.SetLocalPosition(position);
    };
  });
}

// A pitch beyond a quarter turn reads back as a half turn about both other axes; undo that before pitching on.
Vec3 EulerForPitching(const Object& object) {
  const Vec3 angles = object.LocalEuler();
  // A pitch of 100 may read back as (80, 180, 180). The roll of 180 gives it away, and the line
  // below restores (100, 0, 0).
  const bool flipped = std::abs(DeltaAngle(0, angles.z)) > 90;
  return flipped ? Vec3(180 - angles.x, angles.y - 180, angles.z - 180) : angles;
}

Tween& TweenAngle(Object& object, int axis, float to, float seconds) {
  return Animations::Current().Add(object, seconds, [=](Object& start) {
    const Vec3 from = axis == 0 ? EulerForPitching(start) : start.LocalEuler();
    return [=](Object& target, float t) {
      Vec3 angles = from;
      // Going from 350 to 10 adds 20 degrees in all, rather than taking off 340. The sum starts
      // from the first angles each time, so nothing builds up and the other two are written back
      // as they were.
      angles[axis] += DeltaAngle(from[axis], to) * t;
      target.SetLocalEuler(angles);
    };
  });
}

}  // namespace

Tween& Tween::Eased(Ease curve) {
  ease = curve;
  return *this;
}

Tween& Tween::Delay(float delaySeconds) {
  // Time counts up from below zero, so a delay of 2 starts the tween once 2 seconds have been
  // added.
  elapsed = -delaySeconds;
  return *this;
}

Tween& Tween::PingPong() {
  pingPong = true;
  return *this;
}

Tween& Tween::Unscaled() {
  unscaled = true;
  return *this;
}

Tween& Tween::OnComplete(Entity& owner, std::function<void()> action) {
  completionOwner = owner;
  completion = std::move(action);
  return *this;
}

// The target must still exist, as it is used here without a check.
void Tween::Advance(float dt) {
  elapsed += dt;
  if (elapsed < 0) return;
  // Left until the delay has passed, so that the start is where the object is now and not where it
  // was when the tween was made.
  if (!apply) apply = begin(*target);

  // A tween that takes no time is at its end straight away.
  const double ways = seconds > 0 ? elapsed / seconds : 1;
  // Two ways make one round trip: 0.5 gives 0.5, 1.25 gives 0.75 on the way back, and 2 gives 0
  // again.
  const double progress = pingPong ? 1 - std::abs(1 - std::fmod(ways, 2)) : ways;
  apply(*target, ApplyEase(ease, static_cast<float>(progress)));

  // The final value is already applied here. `ended` is set before the action runs, so the tween
  // counts as over inside it, and a further call cannot run it twice.
  if (pingPong || ways < 1 || std::exchange(ended, true)) return;
  // The owner is empty until OnComplete is called, so this also skips an action that was never
  // set.
  if (completionOwner) completion();
}

Tween& TweenMove(Object& object, Vec3 to, float seconds) {
  return TweenVector(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween& TweenMoveLocal(Object& object, Vec3 to, float seconds) {
  return TweenVector(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween& TweenScale(Object& object, Vec3 to, float seconds) {
  return TweenVector(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween& TweenMoveLocalX(Object& object, float to, float seconds) { return TweenCoordinate(object, 0, to, seconds); }
Tween& TweenMoveLocalY(Object& object, float to, float seconds) { return TweenCoordinate(object, 1, to, seconds); }
Tween& TweenMoveLocalZ(Object& object, float to, float seconds) { return TweenCoordinate(object, 2, to, seconds); }

Tween& TweenRotateX(Object& object, float degrees, float seconds) { return TweenAngle(object, 0, degrees, seconds); }
Tween& TweenRotateY(Object& object, float degrees, float seconds) { return TweenAngle(object, 1, degrees, seconds); }
Tween& TweenRotateZ(Object& object, float degrees, float seconds) { return TweenAngle(object, 2, degrees, seconds); }

Tween& TweenRotateLocal(Object& object, Quat to, float seconds) {
  return Animations::Current().Add(object, seconds, [=](Object& start) {
    // Turns along the shorter arc from the rotation found at the start.
    return [=, from = start.LocalRotation()](Object& target, float t) {
      target.SetLocalRotation(glm::slerp(from, to, t));
    };
  });
}

Tween& TweenValue(Object& object, float from, float to, float seconds, std::function<void(float)> set) {
  // The start is given rather than read from the object, and neither function touches the object.
  return Animations::Current().Add(object, seconds,
                                   [=](Object&) { return [=](Object&, float t) { set(glm::mix(from, to, t)); }; });
}

void CancelTweens(const Object& object) {
  // Without the service no tween can be running, so there is nothing to cancel.
  if (Animations* animations = FindService<Animations>()) animations->Cancel(object);
}

bool IsTweening(const Object& object) {
  const Animations* animations = FindService<Animations>();
  return animations && animations->Runs(object);
}

}  // namespace pg
