#include "scenes/tutorial/tutorials.h"

#include "engine/core/scenes.h"
#include "game/profile/apk_start_load_menu.h"

namespace pg {

void RegisterTutorials() {
  Service<Scenes>().Register("Tutorial", BuildLessonScene, kTutorialScene);
  Service<Scenes>().Register(kTourScene, BuildTourScene);
}

}  // namespace pg
