/*
 * Builds what the player reads and follows during the lessons: goal popups, instruction pills,
 * swing hints, verdicts on a swing and the result card. BuildLessonInterface stores the widgets
 * and popup templates in the driver, which some popup builders reach again through its singleton.
 * From then on LookSync closures decide what shows and where, reading the ball, the camera and the
 * screen size afresh. The driver needs its targets, precise hint, reward chest and match manager
 * beforehand, since they are read here while building or in the frames after.
 */
#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ui/snapshot.h"
#include "game/play/control_cam.h"
#include "game/play/player.h"
#include "game/play/tutorial/lesson_popups.h"
#include "game/play/tutorial/tutorial_matches.h"
#include "game/shell/deployment_settings.h"
#include "game/shell/screen_manager.h"
#include "game/shell/ui_effects.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/tutorial/hints.h"
#include "scenes/tutorial/lesson_parts.h"

namespace pg {
namespace {

using Lesson = tutorialLesson;

// The number after the slash on a goal's plate, as in "1/4"; it has to match the goals numbered in
// SetPopups.
constexpr int kGoals = 4;
// In canvas units from the top. The goal's plate starts style::kEdge down and is 150 high, so a
// change to either has to be carried over here.
constexpr float kUnderTheGoal = 206;
constexpr Vec2 kSwingHintPlace{230, -120};
constexpr float kPrizeSize = 380;  // The chest on the lessons' result, and its height there.
constexpr float kPrizeSizeInLandscape = 200;
// Keeps the rays in proportion to the chest: 520 across for a chest of 380, about 274 for one of
// 200.
constexpr float kRaysPerPrize = 520 / kPrizeSize;

TutorialManager1& Driver() { return *TutorialManager1::singleton; }
const std::string& Coach() { return Service<DeploymentSettings>().tutorialOpponentName; }

// Before there is a ball this counts as not swinging; gmat, however, must be set before the first
// frame that asks.
bool IsSwinging() { return Driver().gmat->ball && Driver().gmat->ball->shooting; }

Widget AddInstruction(const Widget& parent, Wording wording) {
  return Say(AddInstructionPill(parent, kUnderTheGoal), std::move(wording));
}

// From the aim to the target; positive to the right.
float DegreesTo(const Object& target) {
  return DeltaAngle(PlayerCamera()->cam->heading, PlayerCamera()->BearingOf(target.Position()));
}

// A drag takes hold of the scenery, so it goes the other way than the view does.
const char* DragFor(const Object& target) { return DegreesTo(target) < 0 ? "right" : "left"; }

// A hint is drawn for a target to the right of the aim; this mirrors it for one to the left.
void PointTowards(Object& hint, Ref<Object> target) {
  // Runs per frame because the side changes as the player turns past the target; exactly on it, 0
  // counts as right. It overwrites the hint's whole local scale, so any other size has to be set
  // on a parent or child.
  hint.Add<LookSync>([&hint, target] { hint.SetLocalScale({DegreesTo(*target) < 0 ? -1 : 1, 1, 1}); });
}

// At the side of the screen beyond which the target lies, for as long as it does.
Widget AddSignpost(const Widget& mirror, Ref<Object> target) {
  constexpr float kOutOfView = 22;  // Degrees.
  const Widget sign = mirror.Row(0).Named("Signpost").Size(220, 130);
  sign.Background(style::kPill);
  for (const char* icon : {"gps_fixed", "chevron_right"}) sign.Icon(icon, 92).Tint(style::color::kGold);
  sign.Add<UiEffectWiggleHorizontal>().time = 0.4f;
  // Hangs on the mirror and not on the sign, so that hiding the sign cannot stop the check that
  // brings it back. At 30 degrees to either side the sign shows, at 10 it is gone.
  mirror.Add<LookSync>([sign, target] { sign.Hidden(std::abs(DegreesTo(*target)) < kOutOfView); });
  return sign;
}

bool InLandscape() { return ui::LandscapeWidth(Service<Input>().ScreenSize()) > 0; }

// Beside and under the ball, clear of the instruction. A landscape window is only as tall as the canvas is wide
// upright, so there they come nearer to its middle, the hand beside the ball above the instruction at the lower edge.
void PlaceAimingHints(const Widget& help, const Widget& sign, const Widget& drag) {
  // The offsets are meant for a target on the right: in AimingGoal both widgets lie under the
  // mirror, which carries them to the other side for one on the left.
  help.Add<LookSync>([sign, drag] {
    const bool landscape = InLandscape();
    sign.At(Anchor::kRight, {-style::kEdge, landscape ? 0 : 330});
    drag.At(Anchor::kCenter, landscape ? Vec2(520, -150) : Vec2(240, -600));
  });
}

// Under the goal; in a landscape window the cup far ahead is seen there, so there it says how from the lower edge.
Widget AddAimingInstruction(const Widget& parent) {
  const Widget pill = AddInstructionPill(parent, kUnderTheGoal);
  pill.Add<LookSync>([pill] {
    if (InLandscape()) {
      pill.At(Anchor::kBottom, {0, style::kEdge});
    } else {
      pill.At(Anchor::kTop, {0, -kUnderTheGoal});
    }
  });
  return pill;
}

// Chooses the words by checks in this order: whether the player's camera is inactive, whether the
// aim is close enough, and otherwise which way to drag. The cup is looked up before the first
// check, so aimPreciseTarget must be set whenever this text shows.
Wording FineTuning() {
  const Object& cup = *Driver().aimPreciseTarget;
  const float distance = glm::distance(cup.Position(), PlayerCamera()->Owner().Position());
  if (!PlayerCamera()->active) return "The dots show where the ball will go";
  // Angle in radians times distance is roughly how far beside the cup the aim passes. With the cup
  // 2 units away, 3 degrees give 0.105, within the 0.125 allowed, while 4 degrees give 0.14 and
  // ask for more dragging. The arrow on the cup has the same tolerance as its radius, which keeps
  // the words in step with the detection.
  if (std::abs(glm::radians(DegreesTo(cup))) * distance < kCupAimTolerance) return "That's it! Now let go";
  return fmt::format("To fine-tune, press the ball and drag {}", DragFor(cup));
}

Widget AddCheckbox(const Widget& parent, TutorialPopups1& popup, const std::string& praise) {
  const Widget checkbox = parent.Box("Checkbox").Size(0).At(Anchor::kCenter, {0, 200}).Untouchable();
  const Widget back = checkbox.Box("Praise").Size(0);
  AddRays(back, 640, WithAlpha(style::color::kGold, 0.8f));
  back.Label(praise, style::kHuge).Size(1000, 140).At(Anchor::kCenter, {0, -240});
  const Widget check = checkbox.Panel(style::Rounded(style::kGo)).Named("Check").Size(270);
  check.Icon("check", 200).Tint(style::color::kWhite);
  const Curve bounce = EasedCurve({{0, 1}, {0.15f, 1.25f}, {0.35f, 1}});
  check.Add<Animator>(
      AnimatorController{.triggers = {{"Exit", MakeClip({.tracks = {{.channel = Channel::Scale, .curve = bounce}}})}}});

  // Grows from nothing to 1.15 and settles at full size after 0.32 seconds. The sound hangs on the
  // clip's event at 0, so it comes with the start of this motion and not with the building of the
  // popup.
  const Curve pop = EasedCurve({{0, 0}, {0.2f, 1.15f}, {0.32f, 1}});
  checkbox.Add<ClipPlayer>(MakeClip({.tracks = {{.channel = Channel::Scale, .curve = pop}}, .events = {{0, "Shown"}}}))
      .On("Shown", popup, [] { Service<Audio>().Play("Tutorial Task completed"); });
  checkbox.Add<TutorialCheckbox>().tp = popup;
  return checkbox;
}

struct Goal {
  int number;
  Lesson completes;
  std::string title, praise;
};

// The goal across the top of the screen, and the tick that rewards it.
TutorialPopups1& BuildGoal(Object& root, const Goal& goal) {
  const Widget banner = MakeBanner(root).Box("Goal").Width(ui::kCanvasWidth).Untouchable();
  const Widget plate = banner.Row(20).Size(1000, 150).At(Anchor::kTop, {0, -style::kEdge}).Background(style::kInfo);
  plate.Padding({24, 0, 30, style::kInfo.lip});
  plate.Pill(fmt::format("{}/{}", goal.number, kGoals));
  plate.Label(goal.title, style::kTitle).FontSize(62).Grow();
  root.Get<ui::Popup>()->card = plate;

  auto& popup = root.Add<TutorialPopups1>();
  popup.lessonType = goal.completes;
  popup.useCheckbox = true;
  popup.checkbox = AddCheckbox(banner, popup, goal.praise);
  return popup;
}

// A goal that begins with turning the view; how to do that shows for as long as `target` does.
Template AimingGoal(std::string name, Goal goal, Ref<Object> target) {
  // The builder runs after this function has returned, so it captures the goal and the Ref by
  // value.
  return {std::move(name), [goal, target](Object& root) {
            TutorialPopups1& popup = BuildGoal(root, goal);
            const Widget help = Widget(root).Box("Help").Width(ui::kCanvasWidth).Untouchable();
            const Widget mirror = help.Box("Mirror");
            PointTowards(mirror, target);
            const Widget sign = AddSignpost(mirror, target);
            const Widget drag = mirror.Box("Drag").Size(0);
            drag.Add<ClipPlayer>(AddDragHint(drag, 380));
            PlaceAimingHints(help, sign, drag);
            // Lies under the help and not under the mirror, whose negative scale would turn the
            // letters round. The direction is worked out again as the view turns, since passing
            // the target swaps left and right.
            const Widget how = KeepSaying(AddAimingInstruction(help), [target] {
              return Wording(fmt::format("Hold the mouse button and drag {}", DragFor(*target)),
                             fmt::format("Drag your finger {}", DragFor(*target)));
            });
            popup.closeAtCheckboxStart = {how, drag};
            // Sits on the root so that it does not depend on the help it hides. The goal's plate
            // is outside the help and stays when the target goes.
            root.Add<LookSync>([help, target] { help.Hidden(!target->IsActive()); });
          }};
}

// Shows no help of its own, as the hints for the swing stand on the canvas that
// BuildLessonInterface makes.
Template SwingingGoal(std::string name, Goal goal) {
  return {std::move(name), [goal](Object& root) { BuildGoal(root, goal); }};
}

void BuildWelcome(Object& root) {
  const CardFrame card = PopupCard(root, "Welcome!", Closing::kByGame);
  card.Picture(IconOf("Skin_Ghost")).Size(320);
  card.Label(fmt::format("I'm {}.", Coach()), style::kHeading).FontSize(64);
  card.Label("Let me show you how to putt.\nBeat me and win a chest!").FontSize(48);

  auto& popup = root.Add<TutorialPopups1>();
  popup.lessonType = Lesson::welcome;
  // The slot is as high as the button and keeps that room in the card, so the layout does not jump
  // when the button comes in later.
  popup.showObjectAfterTime =
      card.below.Box("Slot").Height(160).Button("LET'S GO").Size(kFill, 160).OnTap(popup, &TutorialPopups1::Done);
  popup.showObjectAfterTime->Add<UiEffectScaleUp>();
  popup.waitTime = 0.4f;
}

void BuildAssetsNotLoaded(Object& root) {
  BuildContentMissing(root).ClosesPopup().OnTap(Driver(), &TutorialManager1::FinishedTutorial);
}

// Made hidden. Once shown, the clip pops it up within 0.32 seconds, holds it until 2.6, shrinks it
// to nothing by 2.8 and then has it switched off through the "End" event.
Widget AddFeedback(const Widget& canvas, const std::string& verdict, Wording advice) {
  constexpr float kSeconds = 2.8f;
  const Widget note = canvas.Column(0).Named(verdict).Width(1000).At(Anchor::kCenter, {0, 330}).Hidden();
  note.Label(verdict, style::kHuge).Tint(style::color::kGold);
  Say(note.Label("", style::kTitle).FontSize(54), std::move(advice));

  const Curve pop = EasedCurve({{0, 0}, {0.2f, 1.12f}, {0.32f, 1}, {kSeconds - 0.2f, 1}, {kSeconds, 0}});
  auto& text = note.Add<TutorialTextPopup>();
  note.Add<ClipPlayer>(MakeClip({.tracks = {{.channel = Channel::Scale, .curve = pop}}, .events = {{kSeconds, "End"}}}))
      .On("End", text, [&text] { text.DisableObj(); });
  return note;
}

// It has nothing to show until the club is out, except how to hold a phone.
Animator& AddBigHint(const Widget& canvas) {
  // Two objects, so that the sync below can hide the place without touching the "Hands", which
  // carry the returned animator.
  const Widget place = canvas.Box("Big Hint").Size(0).At(Anchor::kCenter, kSwingHintPlace);
  canvas.Add<LookSync>([place] { place.Hidden(!IsSwinging() && Service<Input>().UsesSimulatedPhone()); });
  return AddSwingHint(place.Box("Hands").Size(0));
}

// The reminder for the later swings.
Animator& AddSmallHint(const Widget& canvas) {
  const Widget reminder = canvas.Box("Reminder");
  const Widget place = reminder.Box("Small Hint").Size(0).At(Anchor::kCenter, kSwingHintPlace);
  place.Owner().SetLocalScale(0.75f);
  const Widget hands = place.Box("Hands").Size(0).Hidden();
  AddInstruction(reminder, {"Drag down about halfway, then let go", "Point the phone down, then swing it up"});
  // Reads the hands' own switch, so turning them on during a swing brings the text as well. A
  // check that counted hidden parents would see the reminder's own hiding and never let it return.
  canvas.Add<LookSync>([reminder, hands] { reminder.Hidden(!IsSwinging() || !hands.Owner().IsActiveSelf()); });
  return AddSwingHint(hands);
}

void AddShootPrompt(const Widget& shootButton) {
  const Widget prompt = shootButton.Box("Prompt").At(Anchor::kCenter).Untouchable();
  const Widget bubble = Say(prompt.Pill("", {}, style::kGo), {"Click to putt", "Tap to putt"});
  bubble.Height(96).FontSize(50).At(Anchor::kTop, {0, 116}).Get<ui::Rect>().overflows = true;
  const Widget finger = AddFinger(prompt).At(Anchor::kCenter, {78, 24});
  const Curve tap = EasedCurve({{0, 1.15f}, {0.35f, 0.9f}, {0.9f, 1.15f}});
  finger.Add<ClipPlayer>(MakeClip({.tracks = {{.channel = Channel::Scale, .curve = tap}}, .loop = true}));
  shootButton.Add<LookSync>([prompt] { prompt.Hidden(IsSwinging()); });
}

void AddContender(const Widget& card, const std::string& name, const std::string& skin, int strokes, bool winner) {
  const Widget row = card.ListRow(150);
  row.Picture(IconOf(skin)).Size(120);
  row.Label(name, style::kHeading).Grow().Left().OneLine();
  if (winner) row.Icon("emoji_events", 84).Tint(style::color::kMain);
  row.Label(fmt::format("{} strokes", strokes));
}

// A landscape window is as tall as the canvas is wide, where the chest stands smaller so that the card and its
// button are in sight whole rather than a drag away.
void ShrinkPrizeInLandscape(const Widget& canvas, const Widget& stage, const Widget& rays, const Widget& chest) {
  // The function that sets the sizes gets a width above 0 in landscape. It sets all three both
  // ways, so turning back restores the larger chest.
  SpanInLandscape(
      canvas, [] { return ui::kCanvasWidth; },
      [stage, rays, chest](float width) {
        const float size = width > 0 ? kPrizeSizeInLandscape : kPrizeSize;
        stage.Height(size);
        chest.Size(size);
        rays.Size(size * kRaysPerPrize);
      });
}

// Reads the reward chest's name at once, so the driver must hold the chest by now. The overlay
// starts hidden and 2400 units below the middle.
Widget AddResult(TutorialManager1& driver) {
  const Widget canvas = NewCanvas("Result", 50);
  const Widget overlay = canvas.Box("Overlay").At(Anchor::kCenter, {0, -2400}).Hidden();
  const CardFrame card = OverlayCard(overlay, "You win!", nullptr, style::kMain);
  const Widget stage = card.Box("Prize").Height(kPrizeSize);
  const Widget rays = AddRays(stage, kPrizeSize * kRaysPerPrize, WithAlpha(style::color::kGold, 0.7f));
  const Widget chest = stage.Picture(IconOf(driver.rewardChest->name)).Size(kPrizeSize);
  ShrinkPrizeInLandscape(canvas, stage, rays, chest);
  AddSparkles(stage, 300);
  card.Label("Your chest is waiting in the menu.");
  // The scores are fixed and not counted; the coach's 3 matches the three strokes that AddCoach
  // animates.
  AddContender(card, "You", kDefaultSkin, 2, true);
  AddContender(card, Coach(), "Skin_Ghost", 3, false);
  card.below.Button("COLLECT", style::kMain).Height(160).OnTap(driver, [&driver] {
    driver.FinishLesson(Lesson::finished);
    driver.FinishedTutorial();
  });
  return overlay;
}

// The aiming goals copy the driver's targets when this runs, so the arrows must already be made; a
// target assigned later would not reach their help.
void SetPopups(TutorialManager1& driver) {
  // Like the match's controls, which they point at, the lessons keep their size in a landscape window.
  const Widget popups = NewCanvas("Lesson Popups", 20);
  popups.Get<ui::Canvas>().keepsSizeInLandscape = true;
  driver.Owner().Add<ui::PopupOpener>().canvas = popups;
  driver.welcomePopup = {"WelcomePopup", BuildWelcome};
  driver.aimPopup = AimingGoal("AimPopup", {1, Lesson::aim, "Aim at the arrow", "Spot on!"}, driver.aimLessonTarget);
  driver.holdPhonePopup =
      SwingingGoal("HoldPhonePopup", {2, Lesson::waitforStopping, "Putt into the gold zone", "Great putt!"});
  // Follows the rough arrow but completes aimPrecise: the help leaves with that arrow, and the
  // fine aiming has its own aimPreciseText and aimPreciseLesson.
  driver.waitForFinishPoup = AimingGoal("WaitForFinishPopup", {3, Lesson::aimPrecise, "Aim at the cup", "Perfect aim!"},
                                        driver.aimRoughTarget);
  driver.finishPoup = SwingingGoal("FinishPopup", {4, Lesson::waitForFinish, "Sink the putt", "In the hole!"});
  driver.assetsNotLoadedPopup = {"AssetsNotLoadedPopup", BuildAssetsNotLoaded};
}

}  // namespace

void BuildLessonInterface(TutorialManager1& driver, const Widget& shootButton) {
  SetPopups(driver);
  AddShootPrompt(shootButton);
  driver.scoreScreen = AddResult(driver);

  const Widget canvas = NewCanvas("Lesson Hints", 15).Untouchable();
  canvas.Get<ui::Canvas>().keepsSizeInLandscape = true;
  const auto instruction = [&](Wording wording) { return AddInstruction(canvas, std::move(wording)); };
  // These pills share one place under the goal, so two shown together would cover each other.
  driver.holdHandsText =
      instruction({"Your mouse is the putter. Get ready!", "Hold your phone flat, like a putter's grip"});
  driver.pointDownText = instruction({"Drag down about halfway, and hold", "Point the phone down and hold it there"});
  driver.swingUpText = instruction({"Now let go to swing!", "Now swing the phone up!"});
  driver.aimPreciseText = KeepSaying(AddAimingInstruction(canvas), FineTuning);
  driver.aimPreciseText->SetActive(false);
  driver.loadingAssetsText = instruction("Fetching your rewards...").Hidden();
  const Widget coachsTurn = instruction(fmt::format("{} needs one more...", Coach()));
  // Shows while the driver waits for the finish and no overlay is open, so the line does not
  // compete with the result card.
  canvas.Add<LookSync>(
      [coachsTurn, &driver] { coachsTurn.Hidden(!driver.waitForFinish || ScreenManager::singleton->currentOverlay); });

  driver.lessonHandsAnimation = AddBigHint(canvas);
  driver.lessonHandsAnimationSmall = AddSmallHint(canvas);
  driver.aimPreciseLesson->SetActive(false);
  // Works beside the hint's own sync: that one sets the rotation, this one the scale, so their
  // order does not matter.
  PointTowards(*driver.aimPreciseLesson, driver.aimPreciseTarget);
  driver.textTooWeak = AddFeedback(canvas, "Too weak!", {"Drag further down", "Swing a little faster"});
  driver.textTooStrong = AddFeedback(canvas, "Too strong!", {"Drag only about halfway", "Swing more gently"});
  driver.textTryAgain = AddFeedback(canvas, "Try again!", "Your aim is right: try another strength");
}

}  // namespace pg
