/*
 * Registers the two tutorial scenes by name and adds the main menu's button for the three-hole
 * one. The button finds its scene by name, so RegisterTutorials has to run before it is pressed.
 */
#include "scenes/tutorial/tutorials.h"

#include "engine/core/scenes.h"
#include "game/play/courses/start_buttons.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/main_menu.h"

namespace pg {

void RegisterTutorials() {
  Service<Scenes>().Register("Tutorial", BuildLessonScene, kTutorialScene);
  Service<Scenes>().Register(kTourScene, BuildTourScene);
}

void BuildTutorialButton(MainMenu& menu) {
  const Widget button = menu.leftButtons.IconButton("school", style::kNavy, 136).Named("Tutorial");
  button.Add<ui::SceneTransition>(kTourScene);
  button.Add<StartingTutorial>();
  button.OnTap([] { BigManager::singleton->StartTutorial(); });
  // Kept in the registry so that other menu code can reach the button.
  menu.registry.tutorialButton = button;
}

}  // namespace pg
