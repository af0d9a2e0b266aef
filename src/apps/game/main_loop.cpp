#include "apps/game/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/camera/camera.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/gl/pass.h"

namespace pg {
namespace {

constexpr Color kLaunchColor = Rgb(0x7fc0f7);  // The middle of the title's sky.

// Several rules count per frame, so the game never runs faster than 60 frames a second.
class FrameTimer {
 public:
  // Waits for the next frame's turn and returns the seconds since the last.
  float Tick() {
    std::this_thread::sleep_until(due);
    const auto now = Steady::now();
    due = std::max(due + kFrame, now);
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
  }

 private:
  using Steady = std::chrono::steady_clock;
  static constexpr std::chrono::microseconds kFrame{16'667};

  Steady::time_point due = Steady::now();
  Steady::time_point last = due - kFrame;
};

Listener ListenerAtCamera() {
  const Camera* camera = Camera::Main();
  if (!camera) return {};
  const Object& eye = camera->Owner();
  return {eye.Position(), eye.Forward(), eye.Up()};
}

}  // namespace

void RunMainLoop(World& world, Window& window) {
  auto& input = Service<Input>();
  auto& audio = Service<Audio>();
  auto& platform = Service<Platform>();
  SdlInput events(input);
  Renderer renderer(window);
  renderer.SetInterfacePass(ui::MakeInterfacePass());

  // The slow parts of starting are the driver's first shaders, the title's picture and the sound device. What can be
  // shown before each is shown.
  input.SetScreenSize(window.PixelSize());
  world.Step(0);
  renderer.PresentColor(kLaunchColor);
  renderer.Draw(world, window.PixelSize(), /*maxPhotographs=*/0);
  renderer.Present();
  Mixer mixer(audio.Library());

  FrameTimer timer;
  bool paused = false;
  while (!platform.quitRequested) {
    const float dt = timer.Tick();
    input.SetScreenSize(window.PixelSize());
    for (const AppEvent event : events.Poll()) {
      if (event == AppEvent::Quit) platform.quitRequested = true;
      if (event != AppEvent::Pause && event != AppEvent::Resume) continue;
      paused = event == AppEvent::Pause;
      world.SetPaused(paused);
      mixer.SetPaused(paused);
    }
    if (paused) continue;

    world.Step(dt);
    mixer.Update(audio, ListenerAtCamera());
    // A screen full of new icons fills in over a few frames instead of stalling one.
    renderer.Draw(world, window.PixelSize(), /*maxPhotographs=*/1);
    renderer.Present();
  }
  world.Quit();
}

}  // namespace pg
