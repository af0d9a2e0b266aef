/*
 * Assembles a world from its standard services and drives it frame by frame. `Step` advances the
 * clock, lets input and deliveries in, then runs physics, updates, animation, late handlers and
 * drawing in a fixed order, with destruction and pending starts at set points between them. Free
 * functions such as `Service` go through the `current` pointer, so `Step`, `SetPaused`, `Quit` and
 * the destructor set it before they call any handler. A scene change waits for the end of the
 * frame, except that the first frame begins with one.
 */
#include "engine/core/world.h"

#include <atomic>

#include "base/log.h"
#include "engine/core/assets.h"
#include "engine/core/background.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/core/singleton.h"

namespace pg {
namespace {

// After a stall the game skips time rather than running hundreds of physics steps.
constexpr float kLongestFrame = 1.f / 3;

World* current = nullptr;

}  // namespace

// `ServiceIndex` keeps the number in a static per type, so a type has the same slot in every
// world.
size_t detail::NewServiceIndex() {
  static std::atomic<size_t> count = 0;
  return count++;
}

void* detail::FindService(size_t index) { return current ? current->ServiceAt(index) : nullptr; }

void detail::FailMissingService(const std::type_info& type) {
  Fatal(fmt::format("the world lacks a service ({})", type.name()));
}

Entity::Id& detail::SingletonSlot(const void* singleton) { return World::Current().SingletonSlot(singleton); }

World::World() {
  MakeCurrent();
  UseService(time);
  // The clock gets two slots, one under its own type and one as `Clock`; a later
  // `UseService<Clock>` replaces the second.
  UseService<Clock>(AddService<ManualClock>());
  AddService<Random>();
  AddService<Platform>();
  AddService<Scheduler>();
  AddService<Scenes>();
  AddService<Assets>();
  AddService<BackgroundJobs>();
}

World::~World() {
  World* previous = std::exchange(current, this);
  Service<BackgroundJobs>().Finish();
  Unload(true);
  while (!ownedServices.empty()) {
    // Empties the slots before the service dies, so a destructor that looks it up finds null and
    // no dangling pointer.
    std::ranges::replace(services, ownedServices.back().get(), nullptr);
    ownedServices.pop_back();
  }
  current = previous == this ? nullptr : previous;
}

World& World::Current() {
  if (!current) Fatal("there is no current world");
  return *current;
}

World* World::CurrentIfAny() { return current; }

void World::MakeCurrent() { current = this; }

void World::SetService(size_t index, void* service) {
  if (index >= services.size()) services.resize(index + 1);
  services[index] = service;
}

void World::Step(float dt) {
  MakeCurrent();
  if (time.frame == 0) ChangeScene();

  ++time.frame;
  time.unscaledDelta = dt;
  time.unscaledNow += dt;
  // A stall of 2 s at scale 1 gives a `delta` of 0.333, while `unscaledDelta` stays 2.
  time.delta = std::min(dt, kLongestFrame) * time.scale;
  time.now += time.delta;

  auto& scheduler = Service<Scheduler>();
  RunSystems(&System::OnInput);
  RunSystems(&System::OnDeliver);
  Service<Assets>().FinishLoads();
  RunPendingStarts();
  RunPhysicsSteps();
  RunHandlers(&Component::OnUpdate);
  scheduler.RunCalls();
  scheduler.ResumeAfterUpdate();
  RunSystems(&System::OnAnimate);
  // What the updates made is started here, so it still gets this frame's late handler.
  DestroyAndStart();
  RunHandlers(&Component::OnLateUpdate);
  RunSystems(&System::OnCameras);
  RunSystems(&System::OnSettle);
  RunSystems(&System::OnDraw);
  scheduler.ResumeAtEndOfFrame();
  DestroyDoomed();
  RunSystems(&System::OnFrameEnd);
  ChangeScene();
  CompactLiveList();
}

// With 0.005 s left over, a frame of 0.05 s runs two steps, at 0.035 and 0.015 s before the
// frame's time, and leaves a `stepFraction` of 0.75.
void World::RunPhysicsSteps() {
  const float frameDelta = time.delta;
  const double frameNow = time.now;
  unsimulatedTime += frameDelta;
  while (unsimulatedTime >= kPhysicsStep) {
    unsimulatedTime -= kPhysicsStep;
    ++time.physicsSteps;
    time.delta = kPhysicsStep;
    time.now = frameNow - unsimulatedTime;
    RunHandlers(&Component::OnPhysicsStep);
    RunSystems(&System::OnSimulate);
    Service<Scheduler>().ResumeAfterPhysicsStep();
    RunPendingStarts();
  }
  time.delta = frameDelta;
  time.now = frameNow;
  time.stepFraction = static_cast<float>(unsimulatedTime / kPhysicsStep);
}

void World::RunSystems(void (System::*hook)()) {
  for (size_t i = 0; i < systems.size(); ++i) (systems[i]->*hook)();
}

void World::RunHandlers(void (Component::*handler)()) {
  // The count is fixed first, so a component enabled by a handler waits for the next pass.
  // Indexing survives the growth of `live`.
  for (size_t i = 0, count = live.size(); i < count; ++i) {
    if (Component* component = live[i]; component && component->started) (component->*handler)();
  }
}

void World::ChangeScene() {
  auto& scenes = Service<Scenes>();
  if (!scenes.IsChangePending()) return;
  Unload(false);
  RunSystems(&System::OnSceneUnloaded);
  // Frames and physics steps fall alike in every run of a scene, whatever came before it.
  unsimulatedTime = 0;
  time.sceneStart = time.now;
  // Create and enable handlers run once the whole scene stands; `loaded` follows them and precedes
  // the starts.
  Build([&] { scenes.BuildRequested(); });
  scenes.loaded.Raise();
  // No touch reaches a component that has yet to start.
  DestroyAndStart();
}

void World::SetPaused(bool value) {
  MakeCurrent();
  if (std::exchange(paused, value) == value) return;
  // `Live` returns a copy, so handlers may enable or disable components during the loop.
  for (Component* component : Live<Component>()) component->OnPause(value);
}

void World::Quit() {
  MakeCurrent();
  for (Component* component : Live<Component>()) component->OnQuit();
}

}  // namespace pg
