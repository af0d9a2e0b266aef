/*
 * Assembles the lesson from the course, the match scene, its manager and the driver. The driver is
 * filled step by step, and the order matters: the manager and the chest are set first, the props
 * then supply the targets, and the interface reads all of these.
 */
#include "engine/core/assets.h"
#include "game/play/match_rules.h"
#include "game/play/pregame_showoff.h"
#include "game/play/tutorial/lesson_driver.h"
#include "game/play/tutorial/tutorial_matches.h"
#include "game/profile/big_manager.h"
#include "game/shell/deployment_settings.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"
#include "scenes/play/ball.h"
#include "scenes/play/match_scene.h"
#include "scenes/shell/shell.h"
#include "scenes/tutorial/hints.h"
#include "scenes/tutorial/lesson_parts.h"
#include "scenes/tutorial/tutorials.h"

namespace pg {
namespace {

// No menu has set this match up.
class LessonMatchSetup : public Component {
  void OnCreate() override {
    BigManager& setup = *BigManager::singleton;
    setup.currentGameMode = gameMode::Total;
    setup.currentLevelrecordType = typeOfRecord::OnlineMap;
    setup.currentMap = kTourScene;
    setup.currentEnemyUsername = Service<DeploymentSettings>().tutorialOpponentName;
    setup.currentEnemySkin = "Skin_Ghost";
    setup.currentEnemyHat = "Hat_Cap";
    setup.skipIntro = false;
  }
};

// A beginner gets two buttons, which the lessons show and hide. The gauge stays, for the swing that is taught without
// them. Gives the buttons' holder.
Widget SimplifyHud(const Hud& hud, GameManager& manager) {
  // This holder becomes the manager's gameplayCanvas, so hiding it takes both buttons away and
  // leaves the rest of the controls.
  const Widget buttons = hud.controls.Box("Buttons");
  hud.shootButton.Owner().SetParent(&buttons.Owner(), false);
  hud.menuButton.Owner().SetParent(&buttons.Owner(), false);
  hud.menuButton.At(Anchor::kBottomLeft, {style::kEdge, style::kEdge});

  Widget(*hud.counter.Owner().Parent()).Hidden();
  Widget(*hud.controls.Owner().FindChild(kScoutButtonName)).Hidden();
  hud.HideHint();
  hud.best.Hidden();
  hud.turnButtons.Hidden();
  // Sits on the canvas, so it does not depend on the controls it hides.
  hud.canvas.Add<LookSync>([controls = hud.controls, &manager] { controls.Hidden(!manager.currentPlayer); });
  return buttons;
}

}  // namespace

void BuildLessonScene() {
  constexpr int kHole = GameManagerTutorial1::kLessonHole;
  MatchScene scene(LoadCourse("FirstLessons"));
  AddPersistentObjects();
  NewObject("Match Setup").Add<LessonMatchSetup>();
  scene.AddIntro(kHole).tutorialMode = true;

  auto& manager = scene.AddManager<GameManagerTutorial1>();
  manager.SetActive(false);
  manager.gameplayCanvas = SimplifyHud(scene.hud, manager);
  manager.player = TutorialPlayerTemplate();
  // Wraps the club the manager already has, so it is built as usual and its head gains the probe
  // for the club zone.
  manager.club = LessonClub(manager.club);

  auto& driver = NewObject("Tutorial").Add<TutorialManager1>();
  driver.gmat = manager;
  // Must come before the interface, whose result card takes its picture from the chest's name.
  driver.rewardChest = Service<Assets>().Find<const Chest>(kTutorialChest);
  BuildLessonProps(driver, scene.course.bahnen.Child(kHole));
  BuildLessonInterface(driver, scene.hud.shootButton);
}

}  // namespace pg
