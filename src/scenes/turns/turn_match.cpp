/*
 * Equips a classic scene for a match played in turns. It adds the manager, switched off, and gives
 * it a template for the replay of two ghost balls, the controls shown during that replay, and a
 * caption for the score card. Small components refresh camera and texts on every update from the
 * match's state. The popup for giving up is a separate template.
 */
#include "scenes/turns/turn_match.h"

#include "base/log.h"
#include "engine/camera/virtual_camera.h"
#include "game/play/game_manager_async.h"
#include "game/play/ghosts/highscore_ball.h"
#include "game/play/match_screens.h"
#include "game/play/score_screen.h"
#include "game/profile/big_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/play/ball.h"
#include "scenes/play/match_scene.h"
#include "scenes/shell/shared_popups.h"

namespace pg {
namespace {

constexpr int kAboveScore = 55;

// Follows the opponent's run, which is the news, and then what is left of the player's own.
class ReplayCamera : public Component {
 public:
  Ref<highscoreBall> own, opponent;

 private:
  // The camera is a child of the replay, so the replay's own rotation decides which way the view
  // faces.
  void OnStart() override { Get<OrbitRig>()->heading = Owner().Parent()->Euler().y; }
  void OnLateUpdate() override {
    // The player's ball is followed only when the opponent's has finished and the player's has
    // started; in every other case the view stays on the opponent.
    Get<OrbitRig>()->target = (opponent->finished && own->started ? own : opponent)->Owner();
  }
};

// Says what the score card leads to.
class TurnCaption : public Component {
 public:
  TurnCaption(GameManagerAsync& match, Widget pill) : match(match), pill(pill) {}

 private:
  void OnLateUpdate() override {
    const ScoreScreen& score = *ScoreScreen::singleton;
    // Either button being active means that the score card is ready to be left. `Text` is not
    // called before that.
    const bool shown = score.continueButton->IsActive() || score.menuButton->IsActive();
    if (pill.Hidden(!shown); shown) pill.Get<ui::Text>().text = Text();
  }

  // The order matters: the opponent's hits are read last, after the cases of a finished round and
  // of the player going first, and need an entry for the hole by then. Holes count from 0, so 4
  // hits at index 2 read "took 4 on hole 3".
  std::string Text() const {
    const std::string& enemy = BigManager::singleton->currentEnemyUsername;
    const int hole = match->currentCourse;
    if (match->finishedRound) return fmt::format("Over to {}", enemy);
    if (match->turn == currentTurn::exclusiveTurn) return fmt::format("You go first on hole {}", hole + 1);
    return fmt::format("{} took {} on hole {}", enemy, match->hitsEnemy.at(hole), hole + 1);
  }

  Ref<GameManagerAsync> match;
  Widget pill;
};

// Keeps the replay's labels up to date.
class SpectateLabels : public Component {
 public:
  Ref<ui::Text> hole, speed;

 private:
  void OnLateUpdate() override {
    hole->text = fmt::format("Replay of hole {}", GameManager::singleton->currentCourse + 1);
    // `{:g}` drops trailing zeros: 1 gives "1x" and 0.5 gives "0.5x".
    speed->text = fmt::format("{:g}x", Service<Time>().scale);
  }
};

highscoreBall& AddReplayBall(Object& replay, bool own) {
  Object& ball = replay.AddChild(own ? "Own Ball" : "Opponent's Ball");
  BuildGhostBall(ball, !own);
  auto& ghost = ball.Add<highscoreBallAsync>();
  ghost.ownPlayer = own;
  return ghost;
}

void BuildReplay(Object& root) {
  Object& view = root.AddChild("Camera");
  auto& camera = view.Add<ReplayCamera>();
  camera.own = AddReplayBall(root, true);
  camera.opponent = AddReplayBall(root, false);

  auto& rig = view.Add<OrbitRig>();
  // Gives the rig a target from the start, before `ReplayCamera` has had its first update.
  rig.target = camera.opponent->Owner();
  rig.distance = 1.6f;
  rig.height = 1.35f;
  rig.pitch = 36;
  rig.lag = {0.3f, 0.5f};
}

Widget AddSpectateCanvas(const Hud& hud) {
  const Widget canvas = hud.canvas.Box("Spectate");
  auto& labels = canvas.Add<SpectateLabels>();
  labels.hole = canvas.Ribbon("", style::kSpecial).Width(720).At(Anchor::kTop, {0, -style::kEdge});

  const Widget buttons = canvas.Row().Width(820).At(Anchor::kBottom, {0, 72});
  const Widget speed = buttons.Button("1x", style::kNavy, "fast_forward").Named("Replay Speed");
  // `back()` relies on the label being the last text inside the button.
  labels.speed = speed.OnTap(hud.buttons, &CanvasGameplay::SwitchTimescale).Owner().GetAllInChildren<ui::Text>().back();
  buttons.Button("Skip", style::kInfo, "skip_next").OnTap(hud.buttons, &CanvasGameplay::SkipReplay);
  return canvas.Hidden();
}

void BuildAbandonQuestion(Object& root) {
  const CardFrame card = ErrorCard(root, "Give up?", "flag", kGiveUpCost);
  const Widget buttons = card.Row();
  buttons.Button("Stay", style::kNavy).Grow().ClosesPopup();
  // The tap that abandons the match is attached before `LeadsToMenu` gets the button. It expects
  // the current `GameManager` to share its object with a `GameManagerAsync`, so the popup belongs
  // to turn matches only.
  LeadsToMenu(buttons.Button("Give up", style::kAlert).Grow().OnTap([] {
    GameManager::singleton->Get<GameManagerAsync>()->Abandon();
  }));
}

}  // namespace

void AddTurnMatch(MatchScene& scene, GameManager& classic) {
  auto& match = scene.AddManager<GameManagerAsync>("GameManagerAsync");
  match.SetActive(false);
  classic.gameManagerAsync = match;
  match.replayLastRound = {"Replay", BuildReplay};
  match.canvasSpectate = AddSpectateCanvas(scene.hud);

  // The caption hangs below the manager's object and is therefore switched on and off with it.
  // `TurnCaption` sits on the canvas, not on the pill, so hiding the pill leaves the component's
  // own object active.
  const Widget canvas = MakeCanvas(match.Owner().AddChild("Turn Caption"), kAboveScore).Untouchable();
  canvas.Add<TurnCaption>(match, canvas.Pill("").Height(100).FontSize(46).At(Anchor::kCenter, {0, -780}).Hidden());
}

Template AbandonMatchPopup() { return {"AbandonMatchPopup", BuildAbandonQuestion}; }

}  // namespace pg
