#pragma once

#include "engine/core/platform.h"
#include "engine/ui/back_key.h"
#include "engine/ui/popup.h"

namespace pg {

// Quits the app on the back key, while its screen is in front and there is nothing left to go back from. With a
// question it asks first.
class LevelManager : public ui::BackKeyFallback {
 public:
  Template question;

  void OnBackKey() override {
    if (question) {
      ui::OpenPopup(question);
    } else {
      Service<Platform>().quitRequested = true;
    }
  }
};

}  // namespace pg
