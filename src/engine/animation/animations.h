#pragma once

#include <deque>

#include "engine/animation/tween.h"
#include "engine/core/service.h"

namespace pg {

// Steps the tweens and then the clips of a world.
class Animations : public System {
 public:
  // Joins the current world on first use.
  static Animations& Current();

  Tween& Add(Object& target, float seconds, Tween::Begin begin);
  void Cancel(const Object& target);
  bool Runs(const Object& target) const;

 private:
  void OnAnimate() override;

  std::deque<Tween> tweens;  // A tween stays where it is while its callback adds others.
};

}  // namespace pg
