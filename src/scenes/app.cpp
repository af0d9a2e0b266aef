#include "scenes/app.h"

#include "backend/client/client.h"
#include "backend/client/crypto.h"
#include "base/files.h"
#include "device/devices.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_library.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/random.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics.h"
#include "engine/render/effects.h"
#include "engine/ui/interface.h"
#include "game/profile/quality_manager.h"
#include "scenes/register.h"

namespace pg {
namespace {

// Brings what the backend and the device have to say into the frame.
class OutsideEvents : public System {
  void OnDeliver() override {
    const float elapsed = Service<Time>().unscaledDelta;
    Service<backend::Client>().Pump(elapsed);
    Service<device::Devices>().Update(elapsed);
  }
};

// Systems run in this order within each stage of a frame.
void AddEngine(World& world) {
  world.AddService<Input>();
  world.AddService<InputSystem>();
  world.AddService<Physics>();
  world.AddService<CameraSystem>();
  world.AddService<Graphics>();
  world.AddService<ui::Interface>();
  world.AddService<Audio>(SoundLibrary::Load(ContentFolder() / "sounds"));
}

// Each backend has a sign-in and an identity of its own. So none ever sees a token or a code that it could use at
// another, and trying a server loses no guest account.
std::string BackendSuffix(const std::string& server) {
  return server.empty() ? "" : fmt::format("-{:.16}", backend::Digest(server));
}

void AddOutside(World& world, AppDefinition& definition) {
  const std::string suffix = BackendSuffix(definition.settings.serverAddress);
  const std::filesystem::path signInFile = definition.dataFolder / fmt::format("sign-in{}.json", suffix);
  auto& client = world.AddService<backend::Client>(
      std::move(definition.transport), backend::ClientOptions{.stateFile = signInFile,
                                                              .networkUp = definition.platform.isNetworkReachable,
                                                              .lockstep = definition.lockstepBackend});
  world.AddService<device::Devices>(client, definition.clock, definition.dataFolder / "device",
                                    definition.showNotification, fmt::format("identity{}.key", suffix));
  world.AddService<OutsideEvents>();
  // A network is of use to the game only if the backend is at its other end.
  Service<Platform>().isNetworkReachable = [&client] { return client.IsReachable(); };
}

}  // namespace

void AssembleGame(World& world, AppDefinition definition) {
  world.MakeCurrent();
  world.UseService<Clock>(definition.clock);
  world.AddService<DeploymentSettings>(definition.settings);
  world.AddService<SaveStore>(definition.dataFolder);
  Service<Random>() = Random(definition.seed);
  Service<Platform>() = definition.platform;

  AddEngine(world);
  AddOutside(world, definition);
  RestoreQualityLevel();
  RegisterGame();
  Service<Scenes>().Load(0);
}

}  // namespace pg
