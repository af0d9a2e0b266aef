/*
 * Flies reward particles to the counters of the level bar in two ways. UiEffectBonusSpawner picks
 * its coin or diamond attractor, gives it an amount and a target and only then switches it on; the
 * attractor closes a share of the remaining way each frame. ParticlesToTarget instead ties the way
 * left to the life left.
 */
#include "game/economy_ui/reward_particles.h"

#include "base/log.h"
#include "engine/audio/event_sounds.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "game/economy_ui/ui_level.h"

namespace pg {
namespace {

constexpr float kCanvasUnitsPerWorldUnit = 248;
constexpr std::array<float, 3> kParticlesPerSecond{6, 20, 30};  // By amount.

Object* CounterTarget(bool coins) {
  const UiLevel* bar = FindFirst<UiLevel>();
  if (!bar) return nullptr;
  return coins ? bar->targetCoins : bar->targetDiamonds;
}

}  // namespace

void particleAttractorLinear::OnStart() {
  ps = Get<ParticleSystem>();
  // Without a level bar there is no target, and no distance to derive a lifetime from.
  if (!target) return SetEnabled(false);
  active = true;
  LogInfo("Distance: {}", distance);
  distance = glm::distance(Owner().Position(), target->Position());

  const auto* burst = Owner().GetInParents<UiEffectBonusSpawner>();
  const float unit = burst && burst->UiElement ? kCanvasUnitsPerWorldUnit : 1;
  // Farther targets get longer lives: about 3.41 world units give 2 seconds, and on a canvas it
  // takes 248 times that distance.
  ps->settings.lifetime = {distance / distanceLifetime / unit};
  ps->settings.rate = kParticlesPerSecond[static_cast<int>(amount)];
}

void particleAttractorLinear::OnUpdate() {
  if (!target) return;
  const Vec3 goal = target->Position();
  // The clamp makes a very long frame end on the goal instead of beyond it.
  const float share = Clamp01(speed * DeltaTime());
  for (Particle& particle : ps->Particles()) particle.position += (goal - particle.position) * share;
  if (const EventSounds* sound = Get<EventSounds>(); sound && active) sound->Fire(1);
}

void particleAttractorLinear::EndParticles() {
  // Looks the system up again because `ps` is set in OnStart, which may not have run yet.
  Get<ParticleSystem>()->Stop();
  active = false;
  CallAfter("Remove", 3, [this] { Owner().Parent()->Destroy(); });
}

void UiEffectBonusSpawner::OnCreate() {
  // Both stay off until OnStart has set up the one that is to run.
  coinSpawner->SetActive(false);
  diamondSpawner->SetActive(false);
}

void UiEffectBonusSpawner::OnStart() {
  if (ended || (!coins && !diamonds)) return;
  particleAttractorLinear& spawner = RunningSpawner();
  spawner.amount = amount;
  spawner.target = CounterTarget(coins);
  spawner.SetActive(true);
}

void UiEffectBonusSpawner::EndParticles() {
  // Only the first call passes on, so the removal is scheduled once. Ending before OnStart also
  // keeps the burst from starting.
  if (!std::exchange(ended, true)) RunningSpawner().EndParticles();
}

void ParticlesToTarget::OnEnable() {
  if (coins || diamonds) Target = CounterTarget(coins);
}

void ParticlesToTarget::OnStart() {
  system = Get<ParticleSystem>();
  if (!system) return SetEnabled(false);
  system->Play();
}

void ParticlesToTarget::OnUpdate() {
  if (!Target) return;
  const Vec3 goal = Target->Position();
  const std::span<Particle> particles =
      system->Particles().first(std::min<size_t>(system->Particles().size(), kMostParticles));
  count = static_cast<int>(particles.size());
  for (Particle& particle : particles) {
    // The way left shrinks from the current position, not from the start, so the pull builds up.
    // At half its life a particle halves the rest in one frame; at 0 it sits on the goal.
    particle.position = goal - (goal - particle.position) * (particle.remainingLifetime / particle.startLifetime);
  }
}

}  // namespace pg
