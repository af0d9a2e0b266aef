#pragma once

#include <glm/glm.hpp>
#include <vector>

union SDL_Event;

namespace pg {

class Input;

// What an event means for the app as a whole.
enum class AppEvent { None, Pause, Resume, Quit };

// Feeds an Input from SDL's events and from the motion sensors, where there are any. SDL's video must be started.
class SdlInput {
 public:
  explicit SdlInput(Input& input);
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
  int gyroscope = -1;
  int accelerometer = -1;
  bool paused = false;
  bool cursorLocked = false;
};

}  // namespace pg
