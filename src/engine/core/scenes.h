#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace pg {

// The scenes of the game. A change takes place at the end of the frame; the last request of a frame wins.
class Scenes {
 public:
  // Raised after the creation handlers of a new scene, before its start handlers.
  Event<> loaded;

  // `build` makes the scene's objects with `NewObject`. Only the scenes that are loaded by number need an index.
  void Register(std::string name, std::function<void()> build, int index = -1);
  bool Has(std::string_view name) const;

  // An unknown scene is logged and leaves the present one.
  void Load(std::string_view name);
  void Load(int index);
  void Reload() { Load(ActiveName()); }

  // Empty and -1 before the first scene.
  std::string ActiveName() const { return active ? scenes[*active].name : ""; }
  int ActiveIndex() const { return active ? scenes[*active].index : -1; }
  bool IsChangePending() const { return requested.has_value(); }

 private:
  friend class World;

  struct Scene {
    std::string name;
    std::function<void()> build;
    int index = -1;
  };

  void BuildRequested();

  std::vector<Scene> scenes;
  std::optional<size_t> active;
  std::optional<size_t> requested;
};

}  // namespace pg
