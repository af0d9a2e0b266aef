#include "scenes/play/match_scene.h"

#include "engine/audio/audio.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/play/clear_sight.h"
#include "game/play/game_manager.h"
#include "game/play/match_screens.h"
#include "game/play/score_screen.h"
#include "game/profile/quality_manager.h"
#include "game/shell/screen_manager.h"
#include "scenes/economy/match_events.h"
#include "scenes/play/ball.h"
#include "scenes/play/quick_play.h"
#include "scenes/shell/shell.h"
#include "scenes/turns/turn_match.h"

namespace pg {
namespace {

Object& AddMainCamera() {
  Object& camera = NewObject("Main Camera");
  camera.Add<Camera>();
  camera.Add<CameraBrain>();
  camera.Add<QualityManager>();
  // A little past the ball. What stands further ahead hides nothing, and the player aims by it.
  camera.Add<ClearSight>().DistanceToPlayer = 1.2f;
  return camera;
}

}  // namespace

MatchScene::MatchScene(const Course& described, CourseScene built)
    : title(described.title),
      screens(AddScreenManager()),
      course(built),
      camera(AddMainCamera()),
      hud(BuildHud()),
      recordPopups(BuildRecordPopups()) {
  // The popups of a match are small cards, over controls that keep their size in a landscape window.
  Service<ui::Interface>().PopupCanvas().Get<ui::Canvas>()->keepsSizeInLandscape = true;
  screens.shootButton = hud.shootButton;
  screens.itemActiveSlider = hud.itemBar;
  // Where a manager has no hole camera on, the view is not left inside the ground.
  camera.SetPosition(course.bahnen.Child(0).Child(0).ToWorld({0, 2, -3}))
      .LookAt(course.bahnen.Child(0).Child(0).Position());
  Service<Audio>().StartPlaylist("Play");
}

void MatchScene::Bind(GameManager& manager) {
  manager.bahnen = course.bahnen;
  manager.gameplayCanvas = hud.controls;
  manager.camTurnButtons = hud.turnButtons;
  manager.currentHitText = hud.counter;
  manager.personalBestObj = hud.best;
  manager.player = PlayerTemplate();
  manager.club = ClubTemplate();
  manager.spawnCam = SpawnCamTemplate();
  manager.ballHighscore = GhostTemplate();
  manager.playerName = NameTagTemplate();
  manager.matchEventsOverlay = MatchEventsTemplate();
  manager.newHighscoreHole.Listen(recordPopups, &IngamePopup::IngamePopupHoleHighscore);
  manager.newHighscoreMap.Listen(recordPopups, &IngamePopup::IngamePopupMapHighscore);
}

void BuildClassicScene(const Course& course) {
  MatchScene scene(course);
  auto& manager = scene.AddManager<GameManager>();
  auto& score = scene.AddScoreScreen<ScoreScreen>();
  AddQuickPlay(scene, manager, score);
  AddTurnMatch(scene, manager);
  scene.AddIntro();
}

void RegisterClassicScenes() {
  for (const char* name : {"FriendlyForest", "PirateCove", "FrostPeaks", "EmberWorks"}) {
    Service<Scenes>().Register(name, [name] { BuildClassicScene(LoadCourse(name)); });
  }
}

}  // namespace pg
