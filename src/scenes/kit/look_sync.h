#pragma once

#include <functional>
#include <utility>

#include "engine/core/component.h"

namespace pg {

// Keeps a look in step with the game's state, before each frame is drawn.
class LookSync : public Component {
 public:
  explicit LookSync(std::function<void()> refresh) : refresh(std::move(refresh)) {}

 private:
  void OnLateUpdate() override { refresh(); }

  std::function<void()> refresh;
};

}  // namespace pg
