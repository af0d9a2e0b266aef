#pragma once

#include <string>
#include <variant>

#include "engine/core/component.h"

namespace pg::ui {

// Draws a curtain over the window, loads a scene and lifts the curtain again. It goes on when its object is gone.
class SceneTransition : public Component {
 public:
  using Target = std::variant<std::string, int>;  // A scene's name or index.

  explicit SceneTransition(Target scene = {}) : scene(std::move(scene)) {}

  Target scene;

  // Does nothing while another transition is on its way to a scene.
  void PerformTransition();
};

}  // namespace pg::ui
