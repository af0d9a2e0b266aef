#pragma once

#include "engine/core/component.h"

namespace pg {

// A solid obstacle that a burning ball sets on fire. It then breaks, or explodes and takes its neighbours along.
class ObstacleFlamesDestruct : public Component {
 public:
  Template destructionParticles;
  Template burningEffect;
  Ref<Object> particleSpawn;  // The obstacle itself if there is none.
  bool exploding = false;
  float explosionRadius = 0;
  bool cantBurn = false;  // Only a blast destroys it.

  bool burning = false;

  void GettingDestroyed();
  void Explode();
  // It is burning or about to break.
  bool IsDoomed() const { return burning || destroying; }

 private:
  void OnCollisionEnter(const Collision& collision) override;

  Routine Burn();
  Routine DelayedDestruction();

  Ref<Object> currentBurningEffect;
  bool destroying = false;
};

}  // namespace pg
