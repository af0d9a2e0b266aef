/*
 * Adds quick play to a classic scene: a second manager and score screen that start inactive, and a
 * countdown and a connection notice that start hidden. The classic manager gets a reference to the
 * quick-play one, which holds the score screens and buttons of both. The two displays are handed
 * to the scene's screen manager, and nothing here shows them.
 */
#include "scenes/play/quick_play.h"

#include "game/play/game_manager_quick_play.h"
#include "game/play/player.h"
#include "game/play/score_screen.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/shell/screen_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/play/match_scene.h"

namespace pg {
namespace {

constexpr int kAbovePopups = 150;

// Says whom the countdown is waiting for.
class CountdownCaption : public Component {
 public:
  explicit CountdownCaption(GameManagerQuickPlay& match) : match(match) {}

 private:
  void OnLateUpdate() override {
    // The ball is tested before its `inCup` is read, since there may be none. A ball in the cup
    // counts as done even while `playerFinished` is still false.
    const bool done = match->playerFinished || (match->ball && match->ball->inCup);
    Get<ui::Text>()->text = done ? "Waiting for\nyour opponent" : "Your opponent\nis in. Hurry!";
  }

  Ref<GameManagerQuickPlay> match;
};

Widget AddCountdown(const Widget& canvas, GameManagerQuickPlay& match) {
  // Low and to the side, where it hides neither the ball nor its way.
  const Widget timer = canvas.Row(6).Named("Countdown").Size(430, 136).At(Anchor::kBottomLeft, {style::kEdge, 310});
  timer.Background(style::kAlert).Padding({16, 0, 16, 10}).Untouchable();
  timer.Label("", style::kHuge).FontSize(88).Width(120);
  timer.Label("", style::kCaption).FontSize(34).Grow().Add<CountdownCaption>(match);
  return timer.Hidden();
}

Widget AddConnectionTimeout() {
  const Widget root = NewCanvas("Connection Canvas", kAbovePopups).Box("Connection Timeout");
  const CardFrame card(root, "Connection lost", style::kAlert);
  card.Icon("wifi_off", 170).Tint(style::color::kAlert);
  card.Label("Trying to reconnect...", style::kHeading);
  card.Label("The match ends if the connection is not back in a few seconds.");
  card.Spinner();
  return root.Hidden();
}

}  // namespace

void AddQuickPlay(MatchScene& scene, GameManager& classic, ScoreScreen& classicScore) {
  auto& match = scene.AddManager<GameManagerQuickPlay>("GameManagerQuickPlay");
  match.SetActive(false);
  match.Owner().Add<ui::SceneTransition>(kMenuScene);
  classic.gameManagerQuickPlay = match;

  match.scoreScreen = classicScore.Owner();
  // Must be read before the next line, where `AddScoreScreen` overwrites `scene.scoreButton` with
  // the new screen's button.
  match.scoreButton = scene.scoreButton;
  match.scoreScreenQuickPlay = scene.AddScoreScreen<ScoreScreenQuickPlay>().Owner();
  // Takes the quick-play button out of the scene and puts the classic one back in one step.
  match.scoreButtonQuickPlay = std::exchange(scene.scoreButton, match.scoreButton);
  match.scoreScreenQuickPlay->SetActive(false);
  // Both score buttons are built at the same place, so only one may show.
  match.scoreButtonQuickPlay->SetActive(false);

  scene.screens.countdownTimer = AddCountdown(scene.hud.canvas, match);
  scene.screens.connectionTimeout = AddConnectionTimeout();
}

}  // namespace pg
