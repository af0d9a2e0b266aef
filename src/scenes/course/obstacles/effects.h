#pragma once

#include "engine/render/particle_system.h"

// The particle effects of obstacles.
namespace pg::obstacles {

// These play once and remove themselves. A splash rises along the world's vertical, however it is turned.
Template Splash();
Template BallBurst();
Template Splinters();
Template Explosion();  // As large as its scale.

// Burns for as long as it exists.
Template Fire(float radius);
ParticleSettings FireSettings(float radius);

// Bursts that wait for `Play`.
ParticleSettings Sparks(std::vector<Color> colors);
ParticleSettings Smoke(Color color = Rgb(0xf2f0f5));
ParticleSettings Debris();

ParticleSystem& AddParticles(Object& parent, Vec3 at, ParticleSettings settings);
void BurstOn(Event<>& event, Object& parent, Vec3 at, ParticleSettings settings);

}  // namespace pg::obstacles
