/*
 * Keeps the registered scenes and changes them in two steps: `Load` only records a request, and
 * `BuildRequested` later makes it active and builds it.
 */
#include "engine/core/scenes.h"

#include <algorithm>
#include <utility>

#include "base/log.h"

namespace pg {

void Scenes::Register(std::string name, std::function<void()> build, int index) {
  if (Has(name)) Fatal(fmt::format("two scenes are named \"{}\"", name));
  scenes.push_back({std::move(name), std::move(build), index});
}

bool Scenes::Has(std::string_view name) const { return std::ranges::count(scenes, name, &Scene::name) > 0; }

void Scenes::Load(std::string_view name) {
  const auto scene = std::ranges::find(scenes, name, &Scene::name);
  if (scene == scenes.end()) return LogError("There is no scene \"{}\"", name);
  requested = scene - scenes.begin();
}

void Scenes::Load(int index) {
  const auto scene = std::ranges::find(scenes, index, &Scene::index);
  // Scenes without a number hold -1, so a negative index must not be looked up.
  if (index < 0 || scene == scenes.end()) return LogError("There is no scene {}", index);
  Load(scene->name);
}

void Scenes::BuildRequested() {
  // Needs a pending request. It is cleared before building, so a `Load` from inside `build` stands
  // as a new one.
  active = std::exchange(requested, std::nullopt);
  scenes[*active].build();
}

}  // namespace pg
