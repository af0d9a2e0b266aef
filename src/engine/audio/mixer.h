#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace pg {

class Audio;
struct SoundLibrary;

// Where 3D sounds are heard from: the camera.
struct Listener {
  Vec3 position{0};
  Vec3 forward{0, 0, 1};
  Vec3 up{0, 1, 0};
};

// Makes the voices of an Audio service heard. Sounds are synthesised on a thread of its own, and each joins in once it
// is ready. Without a sound device it stays silent.
class Mixer {
 public:
  enum class Output { kSpeakers, kLoopback };

  explicit Mixer(std::shared_ptr<const SoundLibrary> library, Output output = Output::kSpeakers);
  ~Mixer();

  // Call once after each frame.
  void Update(const Audio& audio, const Listener& listener = {});
  // Silences everything and holds it where it is, while the app is in the background.
  void SetPaused(bool paused);

  // Loopback only: the next stretch of sound, left and right samples in turn.
  std::vector<float> Render(float seconds);

 private:
  class Device;
  std::unique_ptr<Device> device;  // Null when there is none.
};

}  // namespace pg
