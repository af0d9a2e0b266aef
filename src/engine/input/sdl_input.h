#pragma once

#include <optional>
#include <vector>

union SDL_Event;

namespace pg {

class Input;

// What an event means for the app as a whole.
enum class AppEvent { None, Pause, Resume, Quit };

// Feeds an Input from SDL's events and from the motion sensors, where there are any. SDL's video must be started.
class SdlInput {
 public:
  // SDL's instance ids; -1 where the device has none.
  struct Sensors {
    int gyroscope = -1;
    int accelerometer = -1;
  };

  // Opens the device's own sensors unless it is told which to listen to.
  explicit SdlInput(Input& input, std::optional<Sensors> given = std::nullopt);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Handles every waiting event, and returns those that concern the app. Set the input's screen size first.
  std::vector<AppEvent> Poll();

 private:
  AppEvent Handle(const SDL_Event& event);
  AppEvent HandleWindow(const SDL_Event& event);
  AppEvent SetPaused(bool pause);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void HandleSensor(const SDL_Event& event);
  void CarryOutWishes();

  Input& input;
  bool sensorsStarted = false;
  Sensors sensors;
  bool paused = false;
  bool cursorLocked = false;
};

}  // namespace pg
