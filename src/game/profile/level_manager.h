#pragma once

#include "engine/core/component.h"
#include "engine/core/platform.h"
#include "engine/input/input.h"

namespace pg {

// Quits the app on the back key.
class LevelManager : public Component {
 private:
  void OnUpdate() override {
    const Input& input = Service<Input>();
    if (input.KeyHeld(Key::Back) || input.BackPressed()) Service<Platform>().quitRequested = true;
  }
};

}  // namespace pg
