/*
 * Puts together the three-hole tutorial: the opponent's recorded run, the course, the managers,
 * the swing film and the popups. TutorialManager receives all of these as fields, with each lesson
 * given as a name and a builder function. The popups are either notices, whose buttons call
 * TutorialPopups, or prompts, whose line is worked out again from the state of the match as it
 * changes. BuildTourScene has to install the opponent's run first, so that the file is in place
 * before the match is set up.
 */
#include "base/files.h"
#include "base/log.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/input/input.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "game/play/pregame_showoff.h"
#include "game/play/tutorial/tour_driver.h"
#include "game/play/tutorial/tour_popups.h"
#include "game/play/tutorial/tutorial_matches.h"
#include "game/profile/big_manager.h"
#include "scenes/kit/back_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"
#include "scenes/play/match_scene.h"
#include "scenes/shell/shared_popups.h"
#include "scenes/tutorial/hints.h"
#include "scenes/tutorial/swing_film.h"
#include "scenes/tutorial/tutorials.h"

namespace pg {
namespace {

constexpr float kInstructionDown = 226;  // Under the stroke counter.

// The singleton has to exist when this is called. Only the popups' builders and callbacks use it,
// never BuildTourScene itself.
GameManager& Match() { return *GameManager::singleton; }
const std::string& Opponent() { return BigManager::singleton->currentEnemyUsername; }

// Puts the opponent's run where a downloaded one would lie.
void InstallOpponent() {
  // The write returns something that tests true when it fails, so the branch is taken if either
  // the read or the write went wrong. A failure is only logged, and the scene is still built.
  const auto run = ReadFile(ContentFolder() / "house" / "ghosts" / kTourScene / "opponent.ghost");
  if (!run || WriteFileAtomically(Service<SaveStore>().FullPath(ghost_path::Extern(kTourScene)), *run)) {
    LogError("The tutorial opponent's run could not be installed");
  }
}

struct Notice {
  TutorialPopups& handlers;
  Widget button;
};

// A card that stops the game until its button is pressed.
Notice BuildNotice(Object& root, std::string title, std::string_view icon, Wording text, std::string label) {
  const CardFrame card = PopupCard(root, std::move(title), Closing::kByGame);
  card.Icon(icon, 190).Tint(style::color::kMain);
  Say(card.Label().FontSize(48), std::move(text));
  return {root.Add<TutorialPopups>(), card.below.Button(std::move(label)).Height(160)};
}

// A line over the running game that follows what is going on. An empty one hides it.
TutorialPopups& BuildPrompt(Object& root, std::function<Wording()> say) {
  const Widget pill = AddInstructionPill(MakeBanner(root), kInstructionDown);
  // The text is asked for again on each sync instead of being pushed by events, so say has to cope
  // with any moment of the game, including one without a ball.
  root.Add<LookSync>([pill, say = std::move(say)] {
    const Wording wording = say();
    pill.Hidden(wording.AtHand().empty()).Get<ui::Text>().text = wording.AtHand();
  });
  return root.Add<TutorialPopups>();
}

// Untouchable, so that the drawn hint does not catch the very drag it asks for.
void AddDrag(Object& root, Vec2 at, float distance) {
  const Widget drag = Widget(root).Box("Drag").Size(0).At(Anchor::kCenter, at).Untouchable();
  drag.Add<ClipPlayer>(AddDragHint(drag, distance));
}

// Gives the empty wording, which hides the prompt, when there is no ball or it is in the cup.
// While the player is shooting, the swing instruction takes precedence over the caller's text.
Wording SwingOr(Wording otherwise) {
  if (!Match().ball || Match().ball->inCup) return "";
  return Match().ball->shooting ? Wording("Drag down, then let go", "Point the phone down, then swing it up")
                                : std::move(otherwise);
}

void BuildStarted(Object& root) {
  const auto [handlers, button] =
      BuildNotice(root, "Tutorial", "school", "Three short holes: alone, against a ghost, and by ship.", "START");
  button.OnTap(handlers, &TutorialPopups::StartTutorial).ClosesPopup();
  LeadsToMenu(WithBackKey(Widget(*button.Owner().Parent()).Button("Back", style::kNavy)));
}

void BuildGraphicsChanged(Object& root) {
  const auto [handlers, button] =
      BuildNotice(root, "Graphics", "speed",
                  "We lowered the graphics for smoother play. You can change that in the settings.", "OK");
  button.OnTap(handlers, &TutorialPopups::GraphicChanged).ClosesPopup();
}

// The turn buttons report themselves; a drag is noticed here.
void BuildCamControls(Object& root) {
  auto& handlers = BuildPrompt(root, [] {
    return Wording(
        fmt::format("Drag sideways or press {} {} to look round", ui::Icon("rotate_left"), ui::Icon("rotate_right")));
  });
  AddDrag(root, {210, -560}, 380);
  root.Add<LookSync>([&handlers, opened = false]() mutable {
    constexpr float kLongEnough = 30;  // Pixels.
    // The exchange returns false on the first sync only, so the canvas is shown once.
    if (!std::exchange(opened, true)) handlers.ShowGameplayCanvas();
    const Touch* touch = Service<Input>().PrimaryTouch();
    // Only sideways travel from the starting point counts: with a start at x = 100, 130 is not
    // enough and 131 is. Touches that something else has claimed are left out. The condition stays
    // true while the finger rests out there, so ControlCams may be called many times for one drag.
    if (touch && !touch->claimed && !touch->IsDown() && std::abs(touch->position.x - touch->start.x) > kLongEnough) {
      handlers.ControlCams();
    }
  });
}

void BuildPreciseAim(Object& root) {
  auto& handlers = BuildPrompt(root, [] { return Wording("Drag from the ball to aim precisely"); });
  AddDrag(root, {0, -320}, 280);
  // Skipping calls the same handler that marks the lesson as done, so the tutorial moves on in the
  // same way.
  Widget(root)
      .Button("Skip", style::kNavy)
      .Width(300)
      .At(Anchor::kBottom, {0, 72})
      .OnTap(handlers, &TutorialPopups::PreciseAim);
}

void BuildScouted(Object& root) {
  BuildPrompt(root, [] {
    return Wording(fmt::format("Press {} {}", ui::Icon("visibility"),
                               Match().scout ? "again to return to your ball" : "to see the hole from above"));
  });
}

void BuildStartedShooting(Object& root) {
  BuildPrompt(root, [] {
    // Hides the line until the ball is ready. A missing ball falls through to SwingOr, which hides
    // it as well.
    if (Match().ball && !Match().ball->ready) return Wording("");
    return SwingOr(fmt::format("Aim down the lane, then press {}", ui::Icon("sports_golf")));
  });
}

void BuildFinishedCourse(Object& root) {
  BuildPrompt(root, [] { return SwingOr("Nice! Now putt the ball into the cup"); });
}

void BuildPlayedAgainstGhost(Object& root) {
  const auto [handlers, button] = BuildNotice(
      root, "Well played!", "people",
      fmt::format("Now play against a ghost: a replay of {}'s round. Fewer strokes win.", Opponent()), "NEXT HOLE");
  button.ClosesPopup().OnTap(handlers, &TutorialPopups::CheckPrivacyConsent);
}

void BuildDriveBoat(Object& root) {
  // Needs at least one finished hole, since back() on an empty list is undefined. The texts are
  // fixed when the popup is built, so it must be opened after the ghost hole.
  const int mine = Match().hits.back();
  // Index 1 is the opponent's second hole. If that has no entry yet, the opponent counts as having
  // reached the stroke cap. A tie, such as 3 : 3, is not a win and reads "Good game!".
  const int theirs = Match().hitsEnemy.size() > 1 ? Match().hitsEnemy[1] : kStrokeCap;
  const auto [handlers, button] =
      BuildNotice(root, mine < theirs ? "You beat the ghost!" : "Good game!", "directions_boat",
                  fmt::format("You {} : {} {}\nNext, your ball goes to sea!", mine, theirs, Opponent()), "ALL ABOARD");
  button.ClosesPopup().OnTap(handlers, &TutorialPopups::BoatInstructions).OnTap(handlers, &TutorialPopups::NextMap);
}

void BuildBoatInstructions(Object& root) {
  BuildPrompt(root, [] {
    const Player* ball = Match().ball;
    if (ball && ball->IsAboard()) {
      return Wording("Steer with the arrow keys, or A and D", "Tilt your phone to steer");
    }
    // Reached only when the ball is not aboard, so z tells the two shores apart: at z = 2 the ball
    // is still on the pier side, at z = 4 it has landed.
    const bool ashore = ball && ball->Owner().LocalPosition().z > 3;
    return SwingOr(ashore ? "Land ho! Now sink it" : "Putt down the pier, onto the ship");
  });
}

void BuildFinished(Object& root) {
  const auto [handlers, button] = BuildNotice(root, "Tutorial complete!", "emoji_events",
                                              "You know all the tricks now. See you on the course!", "COLLECT");
  // Unlike the other notices, this one does not close itself on the tap; what follows is left to
  // FinishedTutorial.
  button.OnTap(handlers, &TutorialPopups::FinishedTutorial);
}

void BuildAssetsNotLoaded(Object& root) {
  BuildContentMissing(root).OnTap(root.Add<TutorialPopups>(), &TutorialPopups::FinishedTutorial);
}

// The builders are stored, not called, because some of them read results that exist only later,
// such as the strokes in BuildDriveBoat.
void SetPopups(TutorialManager& driver) {
  driver.Owner().Add<ui::PopupOpener>().canvas = NewCanvas("Lesson Popups", 20);
  driver.startedPopups = {"StartedPopup", BuildStarted};
  driver.changedGraphicSettings = {"GraphicsChangedPopup", BuildGraphicsChanged};
  driver.camControlsPopups = {"CamControlsPopup", BuildCamControls};
  driver.preciseAimPopups = {"PreciseAimPopup", BuildPreciseAim};
  driver.scoutedPopups = {"ScoutedPopup", BuildScouted};
  driver.startedShootingPopups = {"StartedShootingPopup", BuildStartedShooting};
  driver.finishedCoursePopups = {"FinishedCoursePopup", BuildFinishedCourse};
  driver.playedAgainstGhostPopups = {"PlayedAgainstGhostPopup", BuildPlayedAgainstGhost};
  driver.driveBoatPopups = {"DriveBoatPopup", BuildDriveBoat};
  driver.driveBoatInstructionsPopups = {"DriveBoatInstructionsPopup", BuildBoatInstructions};
  driver.tutorialFinishedPoup = {"TutorialFinishedPopup", BuildFinished};
  driver.assetsNotLoadedPopup = {"AssetsNotLoadedPopup", BuildAssetsNotLoaded};
  driver.gdprConsentPopup = ConsentPopup();
}

// The track names no target, so one clip serves whichever button carries the animator. Pulse(1.2f)
// grows to 1.2 at 0.4 seconds and is back at 1 at 0.8. Pulse(1) stays at 1 throughout, which keeps
// an idle button at its normal size.
AnimatorControllerPtr Pulse(float largest) {
  const Curve size = EasedCurve({{0, 1}, {0.4f, largest}, {0.8f, 1}});
  return std::make_shared<AnimatorController>(
      MakeClip({.tracks = {{.channel = Channel::Scale, .curve = size}}, .loop = true}));
}

}  // namespace

void BuildTourScene() {
  InstallOpponent();
  MatchScene scene(LoadCourse(kTourScene));
  scene.course.bahnen.Child(0).FindChild("Hole Camera")->SetActive(true);
  scene.hud.controls.Hidden();
  scene.hud.best.Hidden();
  scene.hud.HideHint();

  auto& driver = NewObject("Tutorial").Add<TutorialManager>();
  driver.manager = scene.AddManager<GameManagerTutorial>().Owner();
  driver.pregame = scene.AddIntro().Owner();
  // Both start switched off and are handed to the driver, so neither the match nor the intro runs
  // as soon as the scene is built.
  driver.manager->SetActive(false);
  driver.pregame->SetActive(false);
  driver.pregame->Get<PregameShowoff>()->tutorialMode = true;

  driver.animIdle = Pulse(1);
  driver.animAttention = Pulse(1.2f);
  for (const char* button : {kShootButtonName, kScoutButtonName}) {
    // The result of FindChild is used at once, so both names must exist under the controls.
    scene.hud.controls.Owner().FindChild(button)->Add<Animator>(driver.animIdle);
  }
  driver.tutorialVideo = BuildSwingFilm();
  driver.rewardChest = Service<Assets>().Find<const Chest>(kTutorialChest);
  SetPopups(driver);
}

}  // namespace pg
