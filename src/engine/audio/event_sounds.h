#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace pg {

struct SoundEvent {
  std::string group;
  float volume = 1;
  float pitch = 0;          // A shift, in octaves.
  bool positional = false;  // Heard from where the object is.
};

// The sounds that a scene gives to an object's events. Code fires them by number, from 1, without knowing what they
// are.
class EventSounds : public Component {
 public:
  std::vector<SoundEvent> events;

  SoundEvent& Event(int number) { return events.at(number - 1); }
  // An event that the scene has not set is silent.
  void Fire(int number) const;
};

}  // namespace pg
