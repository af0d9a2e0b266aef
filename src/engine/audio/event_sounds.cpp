/*
 * Plays an object's numbered sounds through the Audio service, if there is one.
 */
#include "engine/audio/event_sounds.h"

#include "engine/audio/audio.h"

namespace pg {

void EventSounds::Fire(int number) const {
  Audio* audio = FindService<Audio>();
  if (!audio || number < 1 || number > std::ssize(events)) return;
  const SoundEvent& event = events[number - 1];
  if (event.positional) {
    // Octaves become a speed factor: 1 doubles it, -1 halves it, 0 leaves it.
    audio->PlayFollowing(event.group, Owner(), event.volume, std::exp2(event.pitch));
  } else {
    audio->Play(event.group, event.volume, std::exp2(event.pitch));
  }
}

}  // namespace pg
