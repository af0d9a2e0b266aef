#pragma once

#include "engine/core/platform.h"
#include "engine/ui/back_key.h"

namespace pg {

// Quits the app on the back key, while its screen is in front and there is nothing left to go back from.
class LevelManager : public ui::BackKeyFallback {
 public:
  void OnBackKey() override { Service<Platform>().quitRequested = true; }
};

}  // namespace pg
