#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/shell/deployment_settings.h"

namespace pg {
namespace backend {
class FaultyTransport;
class Service;
class Transport;
}  // namespace backend
class Renderer;

// What the player was to do or see did not happen. It fails the test, and says what was on the screen instead.
class HarnessError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the devices of one test have in common.
struct Surroundings {
  Surroundings();

  TemporaryFolder folder;
  ManualClock clock;
  std::shared_ptr<backend::Service> service;  // `backend::BackendAdmin(service)` looks into it.
  int devices = 0;
};

// One player's device: the whole game without a window, on a data folder of its own, driven through its real input.
// Seconds are simulated, at 60 frames each. Every call makes this game the current one, so singletons and services
// read afterwards are this game's.
//
//   GameHarness ann;
//   ann.Tap("Accept");
//   GameHarness ben(ann.Shared());  // A second device, on the same clock and backend.
class GameHarness {
 public:
  static constexpr float kFrame = 1.f / 60;
  static constexpr float kPatience = 15;  // Seconds that a wait lasts unless told otherwise.

  // The game starts at the first call that needs it; until then `settings`, `seed` and the data folder can be prepared.
  explicit GameHarness(std::shared_ptr<Surroundings> surroundings = std::make_shared<Surroundings>());
  ~GameHarness();

  DeploymentSettings settings = DeploymentSettings::Load();
  uint64_t seed = 1;
  bool online = true;
  // Season popups, offers and the rating prompt come when they please. Unless this is set, they are gone at once.
  bool showEventPopups = false;
  std::function<std::unique_ptr<backend::Transport>()> connect;  // To the shared service unless replaced.

  std::vector<std::string> openedAddresses;
  std::vector<std::string> shownNotifications;  // Their titles.

  const std::shared_ptr<Surroundings>& Shared() const { return surroundings; }
  const std::filesystem::path& DataFolder() const { return dataFolder; }
  World& Game();
  backend::FaultyTransport& Network();  // A new one after each restart.

  // The app.
  void Quit();          // Also what the system's end of the game (SIGTERM) does.
  void Kill();          // No quit handler runs.
  void RequestClose();  // The window's close button. The game may ask first; see `Platform::quitRequested`.
  void Restart();
  void Background(std::chrono::seconds away);
  void Resize(Vec2 pixels);
  // Replaces the scene with one made for a test of a single screen or component.
  void ShowScene(std::function<void()> build);

  // Time.
  void Step(int frames = 1);
  void Run(float seconds);
  bool RunUntil(const std::function<bool()>& condition, float seconds = kPatience);
  void WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds = kPatience);
  void WaitForScene(std::string_view name, float seconds = kPatience);
  void WaitForText(std::string_view part, float seconds = kPatience);
  void MoveClock(std::chrono::seconds by) { surroundings->clock.Advance(by); }

  // Touches and keys. Points are pixels from the bottom left. A control is named by a label on it or by its object.
  // `Tap` waits until the control can be hit and stands still, and scrolls to it if need be.
  void Tap(std::string_view control, float seconds = kPatience);
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  void TouchDown(Vec2 point);
  void TouchMove(Vec2 point);
  void TouchUp(Vec2 point);
  void Type(std::string_view field, const std::string& text);  // Replaces what the field holds.
  void Press(Key key, float seconds = 0);
  Vec2 ScreenSize() const { return screenSize; }
  Vec2 Locate(std::string_view control, float seconds = kPatience);  // Where `Tap` would touch.

  // What the player sees.
  std::string Scene();
  std::vector<std::string> Texts();
  bool Shows(std::string_view part);  // Some visible text contains it.
  bool CanTap(std::string_view control);
  // Writes build/screenshots/<name>.png.
  void Picture(const std::string& name);
  Renderer& Screen();

  // The log of the process since the harness was made.
  int TimesLogged(std::string_view part) const;
  std::vector<std::string> LoggedErrors() const;

  [[noreturn]] void Fail(std::string_view problem);

 private:
  void Start();

  std::shared_ptr<Surroundings> surroundings;
  std::filesystem::path dataFolder;
  Vec2 screenSize{540, 960};
  int testScenes = 0;

  mutable std::mutex logMutex;
  std::vector<std::pair<LogLevel, std::string>> log;
  LogListener logListener;

  struct Display;
  std::unique_ptr<World> world;
  backend::FaultyTransport* network = nullptr;  // The world owns it.
  std::shared_ptr<Display> display;             // Made by the first picture.
};

}  // namespace pg
