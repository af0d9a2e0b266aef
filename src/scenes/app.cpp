#include "scenes/app.h"

#include "engine/camera/camera_brain.h"
#include "engine/core/random.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics.h"
#include "scenes/register.h"

namespace pg {
namespace {

// Systems run in this order within each stage of a frame.
void AddEngine(World& world) {
  world.AddService<Input>();
  world.AddService<InputSystem>();
  world.AddService<Physics>();
  world.AddService<CameraSystem>();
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
  RegisterGame();
  Service<Scenes>().Load(0);
}

}  // namespace pg
