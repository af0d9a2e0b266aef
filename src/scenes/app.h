#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "backend/client/transport.h"
#include "device/notifications.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/shell/deployment_settings.h"

namespace pg {

// Everything that the game takes from outside. With the same definition and input it runs the same way twice.
struct AppDefinition {
  std::filesystem::path dataFolder;
  DeploymentSettings settings;
  Clock& clock;
  uint64_t seed = 0;
  Platform platform;
  std::unique_ptr<backend::Transport> transport;
  bool lockstepBackend = false;  // Every request is answered in the next frame, however long that takes.
  device::NotificationPresenter showNotification = [](const device::NotificationContent&) {};
};

// Makes a new world the game: adds its services and content, and asks for the first scene. Drawing and sound output
// are left to the caller. Throws `DataError` for a mistake in the content.
void AssembleGame(World& world, AppDefinition definition);

}  // namespace pg
