#include <cstdio>
#include <cstdlib>
#include <random>

#include "apps/game/desktop.h"
#include "apps/game/main_loop.h"
#include "backend/service/service.h"
#include "backend/websocket/websocket_transport.h"
#include "base/files.h"
#include "base/user_folders.h"
#include "engine/render/window.h"
#include "scenes/app.h"

namespace pg {
namespace {

std::unique_ptr<backend::Transport> ConnectBackend(const DeploymentSettings& settings, const Clock& clock) {
  if (!settings.serverAddress.empty()) {
    return backend::MakeWebSocketTransport({settings.serverAddress, settings.serverAuthorityFile});
  }
  return backend::MakeEmbeddedTransport(
      std::make_shared<backend::Service>(backend::EmbeddedServiceOptions(DataFolder(), true), clock));
}

// A message box does not wrap its lines.
constexpr char kAlreadyRunning[] =
    "Puttergeist is already running on this computer.\nCarry on in its window, or close it before you start the game "
    "again.";

// Every copy of the game keeps the profile in memory, so two copies on one data folder would each undo the other's
// saves. The second that starts changes nothing and says why.
int Play() {
  const auto running = FolderLock::TryTake(DataFolder() / "running.lock");
  if (!running) {
    std::fprintf(stderr, "puttergeist: %s\n", kAlreadyRunning);
    ShowMessage(kAlreadyRunning);
    return EXIT_FAILURE;
  }
  RemoveUnfinishedWrites(DataFolder(), *running);

  const DeploymentSettings settings = DeploymentSettings::Load(SettingsFile());
  Window window({.title = "Puttergeist"});
  SystemClock clock;
  World world;
  AssembleGame(world, {.dataFolder = DataFolder(),
                       .settings = settings,
                       .clock = clock,
                       .seed = std::random_device()(),
                       .platform = DesktopPlatform(),
                       .transport = ConnectBackend(settings, clock),
                       .showNotification = device::ShowOnDesktop});
  RunMainLoop(world, window);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace pg

int main() {
  try {
    return pg::Play();
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "puttergeist: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
