#pragma once

#include "engine/core/component.h"

namespace pg {

class ParticleSystem;

enum class ParticleAmount { small, medium, large };

// Draws the particles of its object towards a target.
class particleAttractorLinear : public Component {
 public:
  Ref<Object> target;
  ParticleAmount amount = ParticleAmount::small;
  float distance = 0;
  float distanceLifetime = 1.706624f;  // World units of distance per second of a particle's life.
  float speed = 2.2f;                  // The share of the remaining way per second.
  bool active = false;

  // Stops emitting, and removes the burst once its particles have landed.
  void EndParticles();

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<ParticleSystem> ps;
};

// One burst of coins or diamonds on its way to the level bar.
class UiEffectBonusSpawner : public Component {
 public:
  Ref<particleAttractorLinear> coinSpawner;
  Ref<particleAttractorLinear> diamondSpawner;
  bool coins = false;
  bool diamonds = false;
  bool ended = false;
  ParticleAmount amount = ParticleAmount::small;
  bool UiElement = false;  // It lives on a canvas, whose units are much smaller than the world's.

  void EndParticles();

 private:
  void OnCreate() override;
  void OnStart() override;

  particleAttractorLinear& RunningSpawner() const { return coins ? *coinSpawner : *diamondSpawner; }
};

// Moves the particles of its object so that each reaches a counter of the level bar as its life ends, or `Target`
// where the scene sets one and asks for neither counter.
class ParticlesToTarget : public Component {
 public:
  static constexpr int kMostParticles = 1000;  // Moved each frame; the rest fly freely.

  bool coins = false;
  bool diamonds = false;
  Ref<Object> Target;
  int count = 0;  // Particles moved in the last frame.

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  Ref<ParticleSystem> system;
};

}  // namespace pg
