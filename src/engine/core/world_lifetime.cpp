// How objects and components come to life and go.

#include "base/log.h"
#include "engine/core/world.h"

namespace pg {

Object& World::CreateObject(std::string name, Object* parent) {
  auto* object = new Object(*this, std::move(name));
  object->parent = parent;
  // This list owns the object through a plain pointer; `Free` deletes it after `DestroyDoomed` has
  // taken it out.
  object->Siblings().push_back(object);
  if (parent) {
    object->layer = parent->layer;
    object->activeInHierarchy = parent->activeInHierarchy;
  }
  // What a handler makes while its scene goes never comes to life.
  if (unloading && !object->IsPersistent()) object->Destroy();
  return *object;
}

Object& World::Instantiate(const Template& recipe, std::string name, const Placement& placement) {
  if (!recipe) Fatal(fmt::format("the template \"{}\" is not set", recipe.name));
  Object& object = CreateObject(std::move(name), placement.parent);
  object.source = recipe;
  // Inside `Build`, create and enable handlers wait until the placement and `configure` have been
  // applied, so they see the final pose.
  Build([&] {
    recipe.build(object);
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    if (placement.configure) placement.configure(object);
  });
  return object;
}

// Builds nest, and the outermost releases the handlers. An `Instantiate` inside a scene build
// raises the depth to 2 and returns at 1, so its components wait for the scene.
void World::Build(const std::function<void()>& build) {
  ++buildDepth;
  build();
  if (--buildDepth > 0) return;
  for (const Ref<Component>& component : std::exchange(heldBack, {})) {
    if (component) Refresh(*component);
  }
}

// Calls whichever handlers bring the component in line with its flags. Any handler may change those again.
void World::Refresh(Component& component) {
  if (buildDepth > 0) {
    heldBack.emplace_back(component);
    return;
  }
  const Object& object = component.Owner();
  // Asked anew before each use, because `OnCreate` may deactivate or destroy the object.
  const auto mayWake = [&] { return object.IsActive() && !component.removed && !object.IsDoomed(); };
  // Creation needs an active object but not an enabled component, so a disabled one still gets
  // `OnCreate`.
  if (!component.created && mayWake()) {
    component.created = true;
    component.OnCreate();
  }
  if (!component.enabled || !object.IsActive()) {
    Disable(component);
  } else if (!component.live && mayWake()) {
    // The flag and the slot are set before `OnEnable`, so a handler that disables the component
    // again finds consistent state.
    component.live = true;
    component.liveIndex = live.size();
    live.push_back(&component);
    ++liveVersion;
    if (!component.started) pendingStarts.emplace_back(component);
    component.OnEnable();
  }
}

void World::Disable(Component& component) {
  if (!std::exchange(component.live, false)) return;
  // The slot is emptied, not erased, so other components keep their `liveIndex` and a running
  // `RunHandlers` skips nobody.
  live[component.liveIndex] = nullptr;
  liveHasGaps = true;
  ++liveVersion;
  component.OnDisable();
}

void World::RunPendingStarts() {
  while (!pendingStarts.empty()) {
    // Starts may enable further components; those land in the fresh list and the outer loop takes
    // them. One disabled meanwhile drops out, and `Refresh` queues it again when it is next
    // enabled.
    for (Component* component : std::exchange(pendingStarts, {})) {
      if (!component || !component->live || component->started) continue;
      if (component->removed || component->Owner().IsDoomed()) continue;
      component->started = true;
      component->OnStart();
    }
  }
}

// All that go together are disabled, then told, then freed, so each handler can still reach the others.
void World::DestroyDoomed() {
  // Handlers may doom more, which the next round takes.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    const auto objects = std::exchange(doomedObjects, {});
    const auto single = std::exchange(doomedComponents, {});

    std::vector<Component*> going;
    for (Component* component : single) {
      if (component) going.push_back(component);
    }
    for (const Object* object : objects) {
      if (object) object->Collect(going);
    }

    for (Component* component : going) {
      component->removed = true;
      Disable(*component);
    }
    for (Component* component : going) {
      // A component that was never created gets no `OnDestroy`, and clearing the flag keeps a
      // second entry from calling it twice.
      if (std::exchange(component->created, false)) component->OnDestroy();
    }
    for (Component* component : going) component->StopAllRoutines();

    for (Component* component : single) {
      if (!component) continue;
      std::erase_if(component->Owner().components, [&](const auto& owned) { return owned.get() == component; });
    }
    for (Object* object : objects) {
      // The reference reads null if the object already went with a doomed ancestor.
      if (!object) continue;
      std::erase(object->Siblings(), object);
      Free(*object);
    }
  }
}

void World::Free(Object& object) {
  // These still have work to do only for what a destroy handler moved into the branch.
  for (const auto& component : object.components) {
    Disable(*component);
    component->StopAllRoutines();
  }
  for (Object* child : std::exchange(object.children, {})) Free(*child);
  object.Retire();
  // Components go last to first. Each leaves the list before it is destroyed, so its destructor
  // doesn't run while the vector is being changed.
  while (!object.components.empty()) {
    const auto last = std::move(object.components.back());
    object.components.pop_back();
  }
  delete &object;
}

// A start may destroy something, even its own object, so both steps repeat until nothing is
// doomed.
void World::DestroyAndStart() {
  do {
    DestroyDoomed();
    RunPendingStarts();
  } while (!doomedObjects.empty() || !doomedComponents.empty());
}

void World::Unload(bool persistentToo) {
  unloading = true;
  for (Object* root : roots) {
    if (persistentToo) root->persistent = false;
    if (!root->persistent) root->Destroy();
  }
  // `unloading` stays set throughout, so objects that handlers make now are doomed at once and go
  // in a later round of the same call.
  DestroyDoomed();
  unloading = false;
}

void World::CompactLiveList() {
  if (!std::exchange(liveHasGaps, false)) return;
  std::erase(live, nullptr);
  // `Disable` finds its slot through `liveIndex`, so the indices must follow the move. Order and
  // membership are unchanged, so the caches stay valid.
  for (size_t i = 0; i < live.size(); ++i) live[i]->liveIndex = i;
}

const std::vector<Component*>& World::LiveMatching(std::type_index type, Filter filter) {
  LiveCache& cache = liveCaches[type];
  // A cache starts at version 0 and `liveVersion` at 1, so the first request fills it. After that
  // it is refilled only if something was enabled or disabled since.
  if (std::exchange(cache.version, liveVersion) != liveVersion) {
    cache.components.clear();
    for (Component* component : live) {
      if (component && filter(component)) cache.components.push_back(component);
    }
  }
  return cache.components;
}

}  // namespace pg
