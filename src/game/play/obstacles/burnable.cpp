/*
 * Takes an obstacle from a burning ball's touch, or a neighbour's blast, to its removal. A fire
 * burns for two seconds before it calls GettingDestroyed; a blast calls that directly. An
 * exploding obstacle does the same to those its sphere overlaps, so blasts can run on in a chain.
 */
#include "game/play/obstacles/burnable.h"

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/play/obstacles/player_items.h"

namespace pg {

void ObstacleFlamesDestruct::OnCollisionEnter(const Collision& collision) {
  const auto* items = collision.Other().Get<PlayerItems>();
  if (collision.collider.isTrigger || cantBurn || !items || items->currentItem != playerItem::flames) return;
  LogInfo("Ignore Collision between: {} and {}", collision.Other().name, Owner().name);
  StartRoutine(Burn());
}

Routine ObstacleFlamesDestruct::Burn() {
  Service<Audio>().Play("Fire");
  burning = true;
  const Object& spawn = particleSpawn ? *particleSpawn : Owner();
  currentBurningEffect =
      Instantiate(burningEffect, {.parent = &Owner(), .position = spawn.Position(), .rotation = spawn.Rotation()});
  co_await Wait(2);
  GettingDestroyed();
}

// Several burns and blasts may reach it; it goes once.
void ObstacleFlamesDestruct::GettingDestroyed() {
  // The flag is set before the routine starts, which ends the recursion between two obstacles that
  // lie in each other's radius.
  if (!std::exchange(destroying, true)) StartRoutine(DelayedDestruction());
}

Routine ObstacleFlamesDestruct::DelayedDestruction() {
  Object& effect = Instantiate(destructionParticles, {.position = Owner().Position(), .rotation = Owner().Rotation()});
  // A radius of 3 shows the effect at three times its own scale.
  if (exploding) effect.SetLocalScale(effect.LocalScale() * explosionRadius);
  // Also paces a chain: in a row where each reaches only the next, the third explodes about 0.3
  // seconds after the first.
  co_await Wait(0.15f);
  burning = false;
  // There is no fire to remove when a blast came first.
  if (currentBurningEffect) currentBurningEffect->Destroy();
  if (exploding) {
    Explode();
  } else {
    Service<Audio>().Play("Break");
  }
  Owner().Destroy();
}

void ObstacleFlamesDestruct::Explode() {
  Service<Audio>().Play("Explosion");
  for (const Collider* reached : Service<Physics>().OverlapSphere(Owner().Position(), explosionRadius)) {
    if (auto* neighbour = reached->Get<ObstacleFlamesDestruct>()) neighbour->GettingDestroyed();
  }
}

}  // namespace pg
