#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/recipe.h"

namespace pg {

inline constexpr std::array<std::string_view, 5> kSoundBuses{"UI", "Rewards", "Gameplay", "Chest", "Generic"};

// A named sound, and the rules for playing it.
struct SoundGroup {
  std::string name;
  std::string bus;  // Empty for a playlist.
  Recipe recipe;
  float duration = 0;     // Seconds, at pitch 1.
  int maxVoices = 4;      // One more replaces the oldest.
  float minGap = 0;       // Seconds in which a repeat is dropped.
  float pitchSpread = 0;  // Each voice is detuned by up to this fraction, so that repeats do not tire the ear.
  float range = 3;        // A sound that follows an object is at full volume within this distance.

  bool IsPlaylist() const { return bus.empty(); }
  bool Loops() const { return recipe.loopLength > 0; }
};

struct SoundLibrary {
  std::vector<SoundGroup> groups;

  // Reads instruments.json, one file for each bus, and the playlists in music.json. Throws DataError.
  static std::shared_ptr<const SoundLibrary> Load(const std::filesystem::path& folder);

  const SoundGroup* Find(std::string_view name) const;
};

}  // namespace pg
