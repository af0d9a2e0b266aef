/*
 * Runs one simulated device: starts the game world when a call first needs it, moves it forward in
 * fixed frames along with the clock that the devices share, and throws it away on a quit or kill.
 * Calls that touch the world go through Game(), which also makes it current, so that the service
 * lookups after it reach this device. Frames pass in Step, on which Run and the waits are built.
 * Settings, seed, data folder and screen size belong to the harness and outlive the world, so the
 * next start brings back the same device.
 */
#include "support/game_harness.h"

#include <algorithm>

#include "backend/service/service.h"
#include "device/devices.h"
#include "engine/core/scenes.h"
#include "engine/ui/popup.h"
#include "game/menus/event_manager.h"
#include "scenes/app.h"
#include "support/faulty_transport.h"

namespace pg {
namespace {

void RemoveEventPopups() {
  Service<device::Devices>().rating.Dismiss();
  const EventManager* events = EventManager::singleton;
  if (!events || !events->po || !events->po->currentPopup) return;
  Object& popup = events->po->currentPopup->Owner();
  popup.SetActive(false);
  popup.Destroy();
}

}  // namespace
namespace {

// In memory where the system offers that: every save is synced, and tests save a lot.
std::filesystem::path ScratchFolder() {
  constexpr uintmax_t kRoomNeeded = uintmax_t{1} << 30;
  std::error_code error;
  const auto space = std::filesystem::space("/dev/shm", error);
  // The error has to be checked too: a failed query, as where there is no /dev/shm, reports the
  // largest possible number as available.
  return !error && space.available > kRoomNeeded ? "/dev/shm" : std::filesystem::temp_directory_path();
}

}  // namespace

Surroundings::Surroundings()
    : folder(ScratchFolder()),
      service(std::make_shared<backend::Service>(backend::EmbeddedServiceOptions(folder.Path(), false), clock)) {}

GameHarness::GameHarness(std::shared_ptr<Surroundings> shared)
    : surroundings(std::move(shared)),
      dataFolder(surroundings->folder.Path() / fmt::format("device-{}", ++surroundings->devices)),
      logListener([this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(logMutex);
        log.emplace_back(level, line);
      }) {
  // The first device gets the folder device-1 and seed 1, the second device-2 and seed 2.
  seed = static_cast<uint64_t>(surroundings->devices);
  // Looks the service up at each start, not now, so a game started after the service was replaced
  // connects to the new one.
  connect = [this] { return backend::MakeEmbeddedTransport(surroundings->service); };
}

GameHarness::~GameHarness() = default;

World& GameHarness::Game() {
  if (!world) Start();
  world->MakeCurrent();
  return *world;
}

backend::FaultyTransport& GameHarness::Network() {
  Game();
  return *network;
}

void GameHarness::Start() {
  const Platform platform{.isNetworkReachable = [this] { return online; },
                          .openAddress = [this](const std::string& address) { openedAddresses.push_back(address); }};
  auto transport = std::make_unique<backend::FaultyTransport>(connect());
  // Taken before `transport` is moved from, which leaves it empty.
  network = transport.get();
  const auto show = [this](const device::NotificationContent& content) { shownNotifications.push_back(content.title); };
  world = std::make_unique<World>();
  AssembleGame(*world, {.dataFolder = dataFolder,
                        .settings = settings,
                        .clock = surroundings->clock,
                        .seed = seed,
                        .platform = platform,
                        .transport = std::move(transport),
                        .lockstepBackend = true,
                        .showNotification = show});
  Service<Input>().SetScreenSize(screenSize);
}

void GameHarness::Quit() {
  if (world) world->Quit();
  Kill();
}

void GameHarness::Kill() { world.reset(); }

void GameHarness::RequestClose() {
  Game();
  Service<Input>().FeedCloseRequest();
  Step();
}

void GameHarness::Restart() {
  Quit();
  Step();
}

void GameHarness::Background(std::chrono::seconds away) {
  Game().SetPaused(true);
  MoveClock(away);
  Game().SetPaused(false);
  Step();
}

void GameHarness::Resize(Vec2 pixels) {
  // Stored first, so that a world started by Game() has the new size already; the explicit call
  // below serves one that was running.
  screenSize = pixels;
  Game();
  Service<Input>().SetScreenSize(pixels);
  Step(2);
}

void GameHarness::ShowScene(std::function<void()> build) {
  const std::string name = fmt::format("TestScene{}", ++testScenes);
  Game();
  Service<Scenes>().Register(name, std::move(build));
  Service<Scenes>().Load(name);
  Step(2);
}

void GameHarness::Step(int frames) {
  World& game = Game();
  for (int i = 0; i < frames; ++i) {
    // The clock moves before the frame, which thus sees the new time. A sixtieth of a second
    // rounds to 16667 microseconds, so 60 frames move the clock by 1.00002 s.
    surroundings->clock.Advance(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(kFrame)));
    game.Step(kFrame);
    if (!showEventPopups) RemoveEventPopups();
  }
}

void GameHarness::Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool GameHarness::RunUntil(const std::function<bool()>& condition, float seconds) {
  Game();
  // The condition is checked before the first frame and once more after the last: 15 s allow 900
  // frames and 901 checks. With 0 s it is checked once and no frame passes.
  for (long frames = std::lround(seconds / kFrame); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void GameHarness::WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds) {
  if (!RunUntil(condition, seconds)) Fail(fmt::format("waited {} s for {}", seconds, what));
}

void GameHarness::WaitForScene(std::string_view name, float seconds) {
  const auto arrived = [&] { return Scene() == name; };
  WaitFor(fmt::format("the scene \"{}\"", name), arrived, seconds);
}

std::string GameHarness::Scene() {
  Game();
  return Service<Scenes>().ActiveName();
}

// Counts lines, so one that holds `part` twice counts once.
int GameHarness::TimesLogged(std::string_view part) const {
  const std::scoped_lock lock(logMutex);
  return static_cast<int>(
      std::ranges::count_if(log, [&](const auto& line) { return line.second.find(part) != std::string::npos; }));
}

std::vector<std::string> GameHarness::LoggedErrors() const {
  const std::scoped_lock lock(logMutex);
  std::vector<std::string> errors;
  for (const auto& [level, line] : log) {
    if (level == LogLevel::error) errors.push_back(line);
  }
  return errors;
}

}  // namespace pg
