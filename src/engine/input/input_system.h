#pragma once

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace pg {

// Latches the world's `Input` at the start of each frame. Add it before the systems that read input.
class InputSystem : public System {
  void OnInput() override { Service<Input>().BeginFrame(Service<Time>().unscaledDelta); }
};

}  // namespace pg
