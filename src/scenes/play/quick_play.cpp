#include "scenes/play/quick_play.h"

#include "game/play/game_manager_quick_play.h"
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
    Get<ui::Text>()->text = match->playerFinished ? "Waiting for\nyour opponent" : "Your opponent\nis in. Hurry!";
  }

  Ref<GameManagerQuickPlay> match;
};

Widget AddCountdown(const Widget& canvas, GameManagerQuickPlay& match) {
  const Widget timer = canvas.Row(16).Named("Countdown").Size(540, 148).At(Anchor::kTop, {0, -330});
  timer.Background(style::kAlert).Padding({24, 0, 24, 10}).Untouchable();
  timer.Label("", style::kHuge).FontSize(96).Width(140);
  timer.Label("", style::kCaption).FontSize(38).Grow().Add<CountdownCaption>(match);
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
  match.scoreButton = scene.scoreButton;
  match.scoreScreenQuickPlay = scene.AddScoreScreen<ScoreScreenQuickPlay>().Owner();
  match.scoreButtonQuickPlay = std::exchange(scene.scoreButton, match.scoreButton);
  match.scoreScreenQuickPlay->SetActive(false);
  match.scoreButtonQuickPlay->SetActive(false);

  scene.screens.countdownTimer = AddCountdown(scene.hud.canvas, match);
  scene.screens.connectionTimeout = AddConnectionTimeout();
}

}  // namespace pg
