/*
 * Keeps a list of playing voices and decides when each may start, how loud it is and when it goes.
 * Every new voice comes from Start, which applies the group's limits and may refuse. A voice lives
 * until its age reaches `endsAt`, so looping, fading and stopping gently are all done by moving
 * that time. OnSettle ages the voices and drops the ended ones, and Gain works out fades from the
 * same numbers.
 */
#include "engine/audio/audio.h"

#include <limits>

#include "base/log.h"
#include "engine/audio/sound_library.h"
#include "engine/core/time.h"

namespace pg {
namespace {

constexpr float kPlaylistFade = 1;
constexpr float kLoopFade = 0.15f;

// Lets the voice fade out from now, unless it ends sooner anyway.
void FadeOut(Voice& voice) { voice.endsAt = std::min(voice.endsAt, voice.age + voice.fadeTime); }

}  // namespace

void Audio::Play(std::string_view group, float volume, float pitch) { Start(group, volume, pitch); }

void Audio::PlayFollowing(std::string_view group, Object& source, float volume, float pitch) {
  // Only a looping voice is taken up again; other groups start a new voice with each call.
  const auto running = std::ranges::find_if(voices, [&](const Voice& voice) {
    return voice.source.Get() == &source && voice.group->Loops() && voice.group->name == group;
  });
  Voice* voice = running != voices.end() ? &*running : Start(group, volume, pitch);
  if (!voice) return;
  voice->positional = true;
  voice->source = source;
  voice->position = source.Position();
  if (voice->group->Loops()) {
    voice->fadeTime = kLoopFade;
    // Each call puts the end off by one frame and a fade. At age 2 with a frame of 0.02 the end
    // becomes 2.17; once the voice has aged to 2.02, 0.15 is left, which is still full volume.
    // When the calls cease, the fade runs out.
    voice->endsAt = voice->age + Service<Time>().unscaledDelta + kLoopFade;
  }
}

void Audio::StopAllOf(const Object& source) {
  std::erase_if(voices, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

void Audio::StartPlaylist(std::string_view name) {
  constexpr float kNever = std::numeric_limits<float>::infinity();
  for (Voice& voice : voices) {
    if (!voice.group->IsPlaylist()) continue;
    // An endless voice is the current playlist. One of the same name that is already fading out
    // does not count, and a new voice starts beside it.
    if (voice.group->name == name && voice.endsAt == kNever) return;
    FadeOut(voice);
  }
  if (Voice* voice = Start(name, 1, 1)) {
    voice->fadeTime = kPlaylistFade;
    voice->endsAt = kNever;
  }
}

void Audio::MuteBus(std::string_view bus, bool muted) {
  if (muted) {
    mutedBuses.emplace(bus);
  } else {
    mutedBuses.erase(std::string(bus));
  }
}

void Audio::MuteAllBuses(bool muted) {
  for (const std::string_view bus : kSoundBuses) MuteBus(bus, muted);
}

float Audio::Gain(const Voice& voice) const {
  // Playlists heed their own switch only, not the mute of their bus.
  if (voice.group->IsPlaylist() ? playlistsMuted : BusMuted(voice.group->bus)) return 0;
  if (voice.fadeTime == 0) return voice.volume;
  // The nearer end decides: with a fade of 1 second, an age of 0.25 gives a quarter of the volume,
  // and so does 0.25 left to go.
  return voice.volume * Clamp01(std::min(voice.age, voice.endsAt - voice.age) / voice.fadeTime);
}

int Audio::TimesPlayed(std::string_view group) const {
  const auto found = timesPlayed.find(library->Find(group));
  return found == timesPlayed.end() ? 0 : found->second;
}

void Audio::OnSettle() {
  // Ended voices go before the rest age, so that a mixer sees every voice at least once, however long the frame.
  std::erase_if(voices, [](const Voice& voice) { return voice.age >= voice.endsAt; });
  for (Voice& voice : voices) {
    voice.age += Service<Time>().unscaledDelta;
    // When the source is gone, the voice carries on from its last position.
    if (voice.source) voice.position = voice.source->Position();
  }
}

// Null when the group is unknown or was started too recently. The pointer is good only until
// `voices` next changes.
Voice* Audio::Start(std::string_view name, float volume, float pitch) {
  const SoundGroup* group = library->Find(name);
  if (!group) {
    LogError("Unknown sound group: {}", name);
    return nullptr;
  }
  // Counted before the limits below, so refused requests count too, but unknown names do not.
  ++timesPlayed[group];

  const auto ofGroup = [group](const Voice& voice) { return voice.group == group; };
  if (std::ranges::any_of(voices, [&](const Voice& voice) { return ofGroup(voice) && voice.age < group->minGap; })) {
    return nullptr;
  }
  // Voices are added at the back, so the first one found is the group's oldest, and it makes way
  // for the new one.
  if (std::ranges::count_if(voices, ofGroup) >= group->maxVoices) voices.erase(std::ranges::find_if(voices, ofGroup));

  constexpr float kLowestPitch = 0.1f;
  // A spread of 0.1 varies a pitch of 1 between 0.9 and 1.1. The lower bound keeps the division
  // below from a zero or negative pitch; there, 2 seconds at pitch 0.5 last 4.
  pitch = std::max(kLowestPitch, pitch * (1 + detune.Float(-group->pitchSpread, group->pitchSpread)));
  return &voices.emplace_back(
      Voice{.id = ++lastVoiceId, .group = group, .volume = volume, .pitch = pitch, .endsAt = group->duration / pitch});
}

}  // namespace pg
