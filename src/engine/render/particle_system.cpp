/*
 * Each update first moves and ages the live particles, then adds new ones from a pending burst and
 * from a rate that saves up fractions of a particle. Play only resets flags and counters, so its
 * births wait for OnUpdate. They all pass through Emit, which keeps the cap, and Spawn, which
 * draws their traits from one generator.
 */
#include "engine/render/particle_system.h"

namespace pg {

void ParticleSystem::Play() {
  emitting = played = burstDue = true;
  age = owed = 0;
}

void ParticleSystem::Emit(int count) {
  // At the cap the rest of the count is dropped, not saved for later.
  for (; count > 0 && std::ssize(particles) < settings.maxParticles; --count) particles.push_back(Spawn());
}

void ParticleSystem::OnEnable() {
  dice = Random(dice.Next() ^ Service<Time>().frame ^ std::hash<float>()(glm::dot(Owner().Position(), Vec3(1, 3, 7))));
  if (settings.playOnStart) Play();
}

void ParticleSystem::OnDisable() {
  emitting = played = burstDue = false;
  Clear();
}

void ParticleSystem::OnUpdate() {
  // Without this, a system with destroyWhenDone that still waits for Play would remove its owner.
  if (!played && particles.empty()) return;
  const float seconds = DeltaTime();
  Advance(seconds);
  if (std::exchange(burstDue, false)) Emit(settings.burst);
  if (emitting) {
    owed += settings.rate * (settings.looping ? seconds : std::min(seconds, settings.duration - age));
    Emit(static_cast<int>(owed));
    // From zero, rate 10 and a step of 0.25 seconds earn 2.5: two are emitted and 0.5 is kept.
    owed -= std::floor(owed);
    age += seconds;
    emitting = settings.looping || age < settings.duration;
  }
  if (settings.destroyWhenDone && !emitting && particles.empty()) Owner().Destroy();
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : particles) {
    // Dividing lets a long step slow a particle without turning it back: drag 2 over 1 second
    // leaves a third.
    particle.velocity = (particle.velocity + settings.gravity * seconds) / (1 + settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

Particle ParticleSystem::Spawn() {
  const Quat emitter = Owner().Rotation();
  const Quat aim = emitter * LookRotation(settings.direction);
  const float bearing = glm::radians(dice.Float(0, 360));
  const Vec3 inBox{dice.Float(-0.5f, 0.5f), dice.Float(-0.5f, 0.5f), dice.Float(-0.5f, 0.5f)};
  const Vec3 towardsRim = DrawInCone(180);
  // The cube root fills the ball evenly: a draw of 0.125 gives half the radius, within which lies
  // an eighth of the volume.
  const Vec3 offset = towardsRim * (settings.radius * std::cbrt(dice.Float())) + emitter * (inBox * settings.box) +
                      aim * Vec3(std::cos(bearing), std::sin(bearing), 0) * settings.ring;
  const Vec3 heading = aim * DrawInCone(settings.spread);
  const float lifetime = Draw(settings.lifetime);
  const float spin = Draw(settings.spin);
  return {.position = Owner().DrawPosition() + offset,
          .velocity = heading * Draw(settings.speed),
          .color = settings.colors.empty() ? Color(1) : dice.Pick(settings.colors),
          .size = Draw(settings.size),
          .angle = spin == 0 ? 0 : dice.Float(0, 360),
          .spin = dice.Int(0, 2) == 0 ? spin : -spin,
          .startLifetime = lifetime,
          .remainingLifetime = lifetime};
}

// Evenly spread about +Z.
Vec3 ParticleSystem::DrawInCone(float degrees) {
  // Slices of equal height cut equal areas from a sphere, so an even draw of the cosine favours no
  // direction.
  const float along = dice.Float(std::cos(glm::radians(degrees)), 1);
  const float across = std::sqrt(std::max(1 - along * along, 0.0f));
  const float bearing = glm::radians(dice.Float(0, 360));
  return {across * std::cos(bearing), across * std::sin(bearing), along};
}

}  // namespace pg
