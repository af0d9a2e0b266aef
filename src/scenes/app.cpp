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

// One for each backend, so that none ever sees another's token and trying a server loses no guest account.
std::filesystem::path SignInFile(const AppDefinition& definition) {
  const std::string& server = definition.settings.serverAddress;
  return definition.dataFolder /
         (server.empty() ? "sign-in.json" : fmt::format("sign-in-{:.16}.json", backend::Digest(server)));
}

void AddOutside(World& world, AppDefinition& definition) {
  auto& client = world.AddService<backend::Client>(
      std::move(definition.transport), backend::ClientOptions{.stateFile = SignInFile(definition),
                                                              .networkUp = definition.platform.isNetworkReachable,
                                                              .lockstep = definition.lockstepBackend});
  world.AddService<device::Devices>(client, definition.clock, definition.dataFolder / "device",
                                    definition.showNotification);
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
