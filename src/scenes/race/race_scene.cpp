/*
 * Registers the race as a scene and builds it on a MatchScene. The builder hands the
 * GameManagerShot its end time, the templates for the player and the ghosts, and the moving
 * obstacles, then lets the HUD, the screens and the intro attach themselves to that same manager.
 * The menu's button leads to the same key, GameManagerShot::kMap, which also names the course that
 * is loaded.
 */
#include "engine/animation/tween.h"
#include "engine/core/scenes.h"
#include "game/play/race/game_manager_shot.h"
#include "game/play/race/highscore_ball_royal.h"
#include "game/play/race/race_widgets.h"
#include "game/shell/screen_manager.h"
#include "scenes/course/obstacles/effects.h"
#include "scenes/course/obstacles/rhythm.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/main_menu.h"
#include "scenes/play/ball.h"
#include "scenes/play/match_scene.h"
#include "scenes/race/race.h"

namespace pg {
namespace {

// A ghost appears a little above its slot.
class DropIntoSlot : public Component {
  // The tween ends at local y 0, so the height at which the ghost is placed decides how far it
  // drops in the 0.3 seconds.
  void OnStart() override { TweenMoveLocalY(Owner(), 0, 0.3f).Eased(Ease::InQuint); }
};

void BuildRacer(Object& root) {
  BuildRacingBall(root);
  auto& racer = root.Add<HighscoreBallRoyal>();
  racer.killParticles = obstacles::BallBurst();
  racer.drownParticles = obstacles::Splash();
  root.Add<DropIntoSlot>();
}

void BuildRaceScene() {
  MatchScene scene(LoadCourse(GameManagerShot::kMap));
  scene.screens.downloadAsyncGhostFailed = RaceSearchFailedPopup();  // The registry's popup for "no internet".

  auto& race = scene.AddManager<GameManagerShot>();
  race.gameTimeEndSeconds = kRaceSeconds;
  race.player = PlayerTemplate(/*race=*/true);
  race.ballHighscore = {"Racer", BuildRacer};
  // The manager gets the objects that carry a Rhythm; an obstacle without that component does not
  // reach the list.
  for (const Rhythm* moving : scene.course.bahnen.GetAllInChildren<Rhythm>()) {
    race.resetAnimations.emplace_back(moving->Owner());
  }
  // The screens read the manager's fields while they are built: the entry screen prints
  // gameTimeEndSeconds / 60, so the time has to be set before this point.
  AdaptHudToRace(scene.hud, race);
  BuildRaceScreens(race);
  AddRaceIntro(race);
}

}  // namespace

void RegisterRaceScene() { Service<Scenes>().Register(GameManagerShot::kMap, BuildRaceScene); }

void BuildRaceButton(MainMenu& menu) {
  const Widget& button = menu.royale;
  button.OnTap(button.Add<ui::SceneTransition>(GameManagerShot::kMap), &ui::SceneTransition::PerformTransition);

  // Both tags take the same spot at the top of the button, so they are legible one at a time.
  const auto tag = [&](const char* text, const ui::PanelStyle& look) {
    return button.Pill(text, {}, look).Height(50).Padding({20, 0}).FontSize(32).At(Anchor::kTop, {0, 24}).Untouchable();
  };
  auto& entry = button.Add<RaceRoyaleMenuButton>();
  entry.textFree = tag("FREE", {style::kGo.top, style::kGo.bottom, 0, 4, style::color::kInk});
  entry.textTimeLeft = tag("", style::Flat(style::color::kInk));
}

}  // namespace pg
