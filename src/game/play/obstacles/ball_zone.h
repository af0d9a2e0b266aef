#pragma once

#include "engine/core/component.h"
#include "game/play/ghosts/ghost_file.h"

namespace pg {

class Player;

// The ball that a collider is the solid shape of, if any. Ghosts are not balls.
Player* BallOf(const Collider& collider);

// Does nothing outside a race.
void RecordRaceEvent(const Player& ball, PlayerRecorderEvents event);

// An obstacle that reacts to the ball in its trigger.
class BallZone : public Component {
 public:
  // Raised when it has done its work on a ball; the scene hangs its sound and sparkle on this.
  Event<> acted;

 protected:
  virtual void OnBallEnter(Player& /*ball*/) {}
  virtual void OnBallExit(Player& /*ball*/) {}

 private:
  void OnTriggerEnter(Collider& other) final;
  void OnTriggerExit(Collider& other) final;
};

// Takes a ball out of the simulation for a while. The ball may be destroyed meanwhile; it then reads as absent.
class BallHold {
 public:
  void Take(Player& ball);
  // Call after every frame's updates: the stop rule would take a held ball for a resting one.
  void Keep() const;
  void KeepAt(Vec3 position) const;
  // Gives the ball back with that velocity and no spin.
  void Release(Vec3 velocity);

  Player* Ball() const;

 private:
  Ref<Player> held;
};

}  // namespace pg
