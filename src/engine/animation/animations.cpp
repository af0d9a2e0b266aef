/*
 * Owns a world's tweens and steps them once per animation step, followed by the live clip players.
 * Add appends and Cancel only marks; tweens are erased in OnAnimate alone, after its walk, so
 * callbacks may do both.
 */
#include "engine/animation/animations.h"

#include "engine/animation/clip_player.h"
#include "engine/core/world.h"

namespace pg {

Animations& Animations::Current() {
  Animations* found = FindService<Animations>();
  return found ? *found : World::Current().AddService<Animations>();
}

Tween& Animations::Add(Object& target, float seconds, Tween::Begin begin) {
  // The reference is good only until OnAnimate next erases, which may move the tweens that remain.
  return tweens.emplace_back(target, seconds, std::move(begin));
}

void Animations::Cancel(const Object& target) {
  for (Tween& tween : tweens) tween.ended |= tween.target.Get() == &target;
}

bool Animations::Runs(const Object& target) const {
  return std::ranges::any_of(tweens, [&](const Tween& tween) { return !tween.ended && tween.target.Get() == &target; });
}

void Animations::OnAnimate() {
  const Time& time = Service<Time>();
  // The count is taken beforehand, so a tween that a callback adds gets its first step in the next
  // frame. An index is used because adding to a deque invalidates its iterators.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    Tween& tween = tweens[i];
    if (!tween.IsOver()) tween.Advance(tween.unscaled ? time.unscaledDelta : time.delta);
  }
  std::erase_if(tweens, [](const Tween& tween) { return tween.IsOver(); });

  for (ClipPlayer* player : FindAll<ClipPlayer>()) {
    if (player->IsLive()) player->Advance(player->unscaled ? time.unscaledDelta : time.delta);
  }
}

}  // namespace pg
