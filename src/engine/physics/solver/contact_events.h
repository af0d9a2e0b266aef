#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace pg::physics {

// Turns the pairs that meet in each step into enter, stay and exit handlers.
class ContactEvents {
 public:
  struct Pair {
    Ref<Collider> first, second;
    Ref<Object> firstBody, secondBody;
    bool trigger = false;
    // As `first` sees them.
    Vec3 relativeVelocity{0};
    Vec3 point{0};
    Vec3 normal{0};
  };

  void Report(const Pair& pair) { current.push_back(pair); }
  // Ends the step. Exits come first, so that a ball leaves one zone before it enters the next.
  void Deliver();

 private:
  std::vector<Pair> current, previous;
};

}  // namespace pg::physics
