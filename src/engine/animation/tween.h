#pragma once

#include <functional>

#include "engine/animation/easing.h"
#include "engine/core/object.h"

// Tweens change an object over time:
//
//   TweenMoveLocalY(panel, 0, 0.4f).Eased(Ease::OutQuint).OnComplete(*this, [this] { Shown(); });
//
// A tween goes on while its object is inactive and ends with it. It starts from wherever the object is once its delay
// has passed. Where two write the same thing, the younger one wins.
namespace pg {

// The reference that a `Tween...` function gives is for these settings only; do not keep it.
class Tween {
 public:
  using Apply = std::function<void(Object&, float progress)>;
  using Begin = std::function<Apply(Object&)>;

  Tween(Object& target, float seconds, Begin begin) : target(target), seconds(seconds), begin(std::move(begin)) {}

  Tween& Eased(Ease curve);
  Tween& Delay(float delaySeconds);
  // There and back, taking the tween's time each way, until it is cancelled.
  Tween& PingPong();
  // Ignores the time scale.
  Tween& Unscaled();
  // Not called when the tween is cancelled, or when `owner` has gone.
  Tween& OnComplete(Entity& owner, std::function<void()> action);
  // For an action that holds nothing which could go before the tween's object.
  Tween& OnComplete(std::function<void()> action) { return OnComplete(*target, std::move(action)); }

 private:
  friend class Animations;

  bool IsOver() const { return ended || !target; }
  void Advance(float dt);

  Ref<Object> target;
  float seconds;
  Begin begin;
  Apply apply;
  Ease ease = Ease::Linear;
  double elapsed = 0;  // Negative during the delay.
  bool pingPong = false;
  bool unscaled = false;
  bool ended = false;
  Ref<Entity> completionOwner;
  std::function<void()> completion;
};

Tween& TweenMove(Object& object, Vec3 to, float seconds);  // In the world.
Tween& TweenMoveLocal(Object& object, Vec3 to, float seconds);
Tween& TweenMoveLocalX(Object& object, float to, float seconds);
Tween& TweenMoveLocalY(Object& object, float to, float seconds);
Tween& TweenMoveLocalZ(Object& object, float to, float seconds);

Tween& TweenScale(Object& object, Vec3 to, float seconds);
inline Tween& TweenScale(Object& object, float to, float seconds) { return TweenScale(object, Vec3(to), seconds); }

// These take the short way round to a local Euler angle and keep the other two.
Tween& TweenRotateX(Object& object, float degrees, float seconds);
Tween& TweenRotateY(Object& object, float degrees, float seconds);
Tween& TweenRotateZ(Object& object, float degrees, float seconds);
Tween& TweenRotateLocal(Object& object, Quat to, float seconds);

// Hands `set` the value of each frame. `object` only gives the tween its lifetime.
Tween& TweenValue(Object& object, float from, float to, float seconds, std::function<void(float)> set);

// Leaves the object as it is now. Its children's tweens go on.
void CancelTweens(const Object& object);
bool IsTweening(const Object& object);

}  // namespace pg
