/*
 * Plays the voices of an Audio service through OpenAL. A worker thread synthesises the samples of
 * each group, which go into a buffer when a voice first needs them. Each update deletes the
 * sources of voices that have gone, adjusts those that play, and tries to start the rest, so a
 * voice whose samples are not ready is simply tried again next time. Without a device the updates
 * do nothing and Render returns zeros.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_library.h"
#include "engine/audio/synthesiser.h"

namespace pg {
namespace {

// The world is left-handed and OpenAL right-handed.
Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }

// The samples of every group, made in the library's order on a worker thread.
class SampleBank {
 public:
  explicit SampleBank(std::shared_ptr<const SoundLibrary> sounds)
      : library(std::move(sounds)), samples(library->groups.size()), worker([this](std::stop_token stop) {
          for (size_t i = 0; i < samples.size() && !stop.stop_requested(); ++i) {
            samples[i] = Synthesise(library->groups[i].recipe);
            // Raised only after the samples are complete, so whoever sees the new count may read
            // them while the worker goes on with the next group.
            ready = i + 1;
          }
        }) {}

  // May be called once at most, since a thread cannot be joined twice.
  void WaitForAll() { worker.join(); }

  // Hands the samples over, once; empty until they are ready.
  std::vector<float> Take(const SoundGroup& group) {
    // The group must be an element of this very library, as its index comes from its address.
    const size_t index = &group - library->groups.data();
    return index < ready ? std::move(samples[index]) : std::vector<float>{};
  }

 private:
  std::shared_ptr<const SoundLibrary> library;
  std::vector<std::vector<float>> samples;
  std::atomic<size_t> ready = 0;
  // Declared last, so that the thread starts when the other members exist, and is stopped and
  // joined before they are destroyed.
  std::jthread worker;
};

}  // namespace

// Owns the OpenAL handle and context with everything made in them. Sources belong to single
// voices, while buffers are shared by all voices of a group and kept until the end.
class Mixer::Device {
 public:
  Device(ALCdevice* handle, ALCcontext* context, std::shared_ptr<const SoundLibrary> library)
      : handle(handle), bank(std::move(library)), context(context) {}

  ~Device() {
    alcSetThreadContext(context);
    // Sources go first, because OpenAL refuses to delete a buffer that a source still uses. The
    // context must be current for both, and is released before it is destroyed.
    for (const auto& [id, source] : sources) alDeleteSources(1, &source);
    for (const auto& [group, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcSetThreadContext(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(handle);
  }

  void Update(const Audio& audio, const Listener& listener) {
    // OpenAL calls act on the calling thread's context, so it is set before any of them.
    alcSetThreadContext(context);
    const Vec3 position = Mirrored(listener.position);
    const Vec3 orientation[] = {Mirrored(listener.forward), Mirrored(listener.up)};
    alListenerfv(AL_POSITION, &position.x);
    alListenerfv(AL_ORIENTATION, &orientation[0].x);

    std::erase_if(sources, [&](const auto& entry) {
      const bool ended = std::ranges::find(audio.Voices(), entry.first, &Voice::id) == audio.Voices().end();
      if (ended) alDeleteSources(1, &entry.second);
      return ended;
    });
    for (const Voice& voice : audio.Voices()) {
      const float gain = audio.Gain(voice);
      if (const auto found = sources.find(voice.id); found != sources.end()) {
        Place(found->second, voice, gain);
      } else if (gain > 0) {
        Start(voice, gain);
      }
    }
  }

  ALCdevice* const handle;
  SampleBank bank;

 private:
  static void Place(ALuint source, const Voice& voice, float gain) {
    const Vec3 position = Mirrored(voice.position);
    alSourcefv(source, AL_POSITION, &position.x);
    alSourcef(source, AL_GAIN, gain);
  }

  void Start(const Voice& voice, float gain) {
    const ALuint buffer = BufferOf(*voice.group);
    ALuint source = 0;
    if (buffer) alGenSources(1, &source);
    // No source is recorded in this case, so the next update tries again.
    if (!source) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, voice.group->Loops());
    // A voice without a place is positioned relative to the listener, and its position of zero
    // puts it right there.
    alSourcei(source, AL_SOURCE_RELATIVE, !voice.positional);
    alSourcef(source, AL_REFERENCE_DISTANCE, voice.group->range);
    alSourcef(source, AL_PITCH, voice.pitch);
    Place(source, voice, gain);
    alSourcePlay(source);
    sources[voice.id] = source;
  }

  // 0 while the group is still being synthesised.
  ALuint BufferOf(const SoundGroup& group) {
    // Must be looked up first: the bank hands out a group's samples only once.
    if (const auto found = buffers.find(&group); found != buffers.end()) return found->second;
    const std::vector<float> samples = bank.Take(group);
    if (samples.empty()) return 0;
    ALuint& buffer = buffers[&group];
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the vector may go when this returns.
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 kSampleRate);
    return buffer;
  }

  ALCcontext* const context;
  std::map<const SoundGroup*, ALuint> buffers;
  std::map<uint64_t, ALuint> sources;  // By voice.
};

Mixer::Mixer(std::shared_ptr<const SoundLibrary> library, Output output) {
  const bool loopback = output == Output::kLoopback;
  // The limiter keeps a pile-up of sounds from clipping.
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  // A loopback device has no hardware to take a format from, so it is spelled out here: stereo
  // floats, which Render relies on.
  if (loopback) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate});
  }
  // OpenAL reads the list up to a zero.
  attributes.push_back(0);

  ALCdevice* handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  ALCcontext* context = handle ? alcCreateContext(handle, attributes.data()) : nullptr;
  if (!context) {
    // The device may have opened even though its context failed.
    if (handle) alcCloseDevice(handle);
    LogWarning("No sound device: the game stays silent");
    return;
  }
  device = std::make_unique<Device>(handle, context, std::move(library));
  // Rendered sound would otherwise depend on how far the worker has got.
  if (loopback) device->bank.WaitForAll();
}

Mixer::~Mixer() = default;

void Mixer::Update(const Audio& audio, const Listener& listener) {
  if (device) device->Update(audio, listener);
}

void Mixer::SetPaused(bool paused) {
  if (device) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device->handle);
}

std::vector<float> Mixer::Render(float seconds) {
  const auto frames = static_cast<ALCsizei>(seconds * kSampleRate);
  // A frame is one left and one right sample, hence twice as many floats. They start at zero,
  // which is silence.
  std::vector<float> samples(frames * 2);
  if (device) alcRenderSamplesSOFT(device->handle, samples.data(), frames);
  return samples;
}

}  // namespace pg
