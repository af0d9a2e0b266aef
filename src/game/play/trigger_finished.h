#pragma once

#include "engine/core/component.h"

namespace pg {

class Player;

// The cup. Its object's first sound event is the ball dropping in.
class TriggerFinished : public Component {
 public:
  Ref<Object> confetti;
  bool finished = false;

 private:
  void OnTriggerEnter(Collider& other) override;

  void Confetti();
  void Finish();

  Ref<Player> ball;
};

}  // namespace pg
