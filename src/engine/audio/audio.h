#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/service.h"

namespace pg {

struct SoundGroup;
struct SoundLibrary;

// One sound that is playing.
struct Voice {
  uint64_t id = 0;
  const SoundGroup* group = nullptr;
  float volume = 1;
  float pitch = 1;
  float age = 0;  // Real seconds: sound does not follow the time scale.
  float endsAt = 0;
  float fadeTime = 0;  // At both ends.
  bool positional = false;
  Ref<Object> source;
  Vec3 position{0};  // Where the source was last seen.
};

// Keeps track of what is to be heard. It makes no sound itself: a Mixer, if there is one, reads its voices.
class Audio : public System {
 public:
  explicit Audio(std::shared_ptr<const SoundLibrary> library) : library(std::move(library)) {}

  // `pitch` multiplies the playing speed. An unknown group is logged.
  void Play(std::string_view group, float volume = 1, float pitch = 1);
  // A 3D sound that follows `source`. A looping group lasts as long as it is asked for in every frame.
  void PlayFollowing(std::string_view group, Object& source, float volume = 1, float pitch = 1);
  void StopAllOf(const Object& source);

  // Cross-fades from the current playlist; asking for that one again changes nothing.
  void StartPlaylist(std::string_view name);

  void MuteBus(std::string_view bus, bool muted);
  void MuteAllBuses(bool muted);
  void MuteAllPlaylists(bool muted) { playlistsMuted = muted; }
  bool BusMuted(std::string_view bus) const { return mutedBuses.contains(bus); }
  bool PlaylistsMuted() const { return playlistsMuted; }

  const std::shared_ptr<const SoundLibrary>& Library() const { return library; }
  const std::vector<Voice>& Voices() const { return voices; }
  // Its volume after fades and muting.
  float Gain(const Voice& voice) const;
  // How often the group has been asked for, heard or not.
  int TimesPlayed(std::string_view group) const;

 private:
  void OnSettle() override;
  Voice* Start(std::string_view name, float volume, float pitch);

  std::shared_ptr<const SoundLibrary> library;
  std::vector<Voice> voices;
  std::set<std::string, std::less<>> mutedBuses;
  std::map<const SoundGroup*, int> timesPlayed;
  Random detune;
  uint64_t lastVoiceId = 0;
  bool playlistsMuted = false;
};

}  // namespace pg
