#include "scenes/play/hud.h"

#include "engine/core/platform.h"
#include "engine/ui/canvas.h"
#include "game/play/game_manager.h"
#include "game/play/match_rules.h"
#include "game/play/match_screens.h"
#include "game/play/race/game_manager_shot.h"
#include "game/play/swing_aids.h"
#include "game/profile/apk_start_load_menu.h"
#include "scenes/kit/back_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"
#include "scenes/shell/shared_popups.h"
#include "scenes/turns/turn_match.h"

namespace pg {
namespace {

constexpr float kTurnAngle = 30;
constexpr int kRecordPopupOrder = 70;  // Over the score overlay and the result screens, under popups.
constexpr float kTop = -style::kEdge;
constexpr float kShootSize = 270;
constexpr float kRoundSize = 150;

// Where a control rests: a corner of the window, and the way from there.
struct Place {
  Vec2 anchor;
  Vec2 offset;
};

// A landscape window has its middle lower than an upright one, so that the ball and the club's head stand where the
// swing button would in the middle at the bottom. There the swing button joins the buttons in the lower right corner.
struct ShapedPlace {
  Ref<Object> object;
  Place upright;
  Place landscape;
};

constexpr float kGaugeWidth = 72;
constexpr Place kShootUpright{Anchor::kBottom, {0, 40}};
constexpr Place kShootLandscape{Anchor::kBottomRight, {-style::kEdge - kRoundSize - 30, 40}};
constexpr Place kScout{Anchor::kBottomRight, {-style::kEdge, 270}};
constexpr Place kTurnRight{Anchor::kBottomRight, {-style::kEdge, 72}};
// The swing meter: beside the buttons in an upright window, and over the swing button in a landscape one, which is
// too low for it under the plates at the top.
constexpr Place kGaugeUpright{Anchor::kBottomRight, {-76, 400}};
constexpr Place kGaugeLandscape{Anchor::kBottomRight,
                                {kShootLandscape.offset.x - (kShootSize - kGaugeWidth) / 2, 40 + kShootSize + 30}};

void Put(Object& object, const Place& place) {
  object.Get<ui::Rect>()->anchor = place.anchor;
  object.SetLocalPosition({place.offset, 0});
}

// Moves the controls to the window's shape once it changes, and leaves them to their tweens in between.
void PlaceByShape(const Widget& controls, std::vector<ShapedPlace> places) {
  std::optional<bool> wasLandscape;
  controls.Add<LookSync>(
      [places = std::move(places), wasLandscape, rect = Ref<ui::Rect>(controls.Get<ui::Rect>())]() mutable {
        const bool landscape = rect->Size().x > ui::kCanvasWidth + 1;
        if (wasLandscape == landscape) return;
        wasLandscape = landscape;
        for (const ShapedPlace& place : places) {
          if (place.object) Put(*place.object, landscape ? place.landscape : place.upright);
        }
      });
}

// A dark plate whose child 0 is a value and whose child 1 is that value's title.
Widget AddPlate(const Widget& parent, const std::string& title, Vec2 size, float valueSize) {
  const Widget plate = parent.Panel(style::kNavy).Named(title).Size(size.x, size.y).Untouchable();
  plate.Label("-", style::kTitle).FontSize(valueSize).Margin({16, 0}).At(Anchor::kBottom, {0, 18});
  plate.Label(title).FontSize(34).OneLine().At(Anchor::kTop, {0, -12});
  return plate;
}

Widget AddTurnButtons(const Widget& controls, CanvasGameplay& buttons) {
  const Widget holder = controls.Box("Turn Buttons");
  holder.RoundButton("rotate_left").At(Anchor::kBottomLeft, {style::kEdge, 72}).OnTap(buttons, [&buttons] {
    buttons.RotateCam(-kTurnAngle);
  });
  holder.RoundButton("rotate_right").At(kTurnRight.anchor, kTurnRight.offset).OnTap(buttons, [&buttons] {
    buttons.RotateCam(kTurnAngle);
  });
  return holder;
}

SwingDisplay& AddSwingDisplay(const Widget& controls, const Widget& shootButton) {
  auto& display = controls.Add<SwingDisplay>();
  display.shootIcon = shootButton;

  // As long as a full drag, and it fills downwards with it.
  display.gaugeLength = 500;
  const Widget gauge = controls.Panel({Rgb(0x16264d, 0.6f), Rgb(0x16264d, 0.6f), 32, 5, style::color::kWhite});
  gauge.Named("Gauge")
      .Size(kGaugeWidth, display.gaugeLength + 24)
      .At(kGaugeUpright.anchor, kGaugeUpright.offset)
      .Untouchable();
  display.gauge = gauge;
  display.gaugeFill = gauge.Panel(style::Flat(style::color::kWhite, 22)).Size(48, 0).At(Anchor::kTop, {0, -12});
  display.gaugeText = gauge.Label("", style::kTitle).FontSize(50).Size(190, 70).At(Anchor::kTop, {0, 78});

  display.hint = controls.Pill("").Named("Hint").At(Anchor::kTop, {0, -226}).Untouchable();
  display.aimHint = "Drag sideways to aim, then tap " + ui::Icon("sports_golf");
  display.mouseHint = "Drag down and let go, or hold Space";
  display.phoneHint = "Swing your phone like a putter";
  display.keySteerHint = "Steer with the " + ui::Icon("arrow_back") + " and " + ui::Icon("arrow_forward") + " keys";
  display.tiltSteerHint = "Tilt your phone to steer";
  return display;
}

Widget AddItemBar(const Widget& controls) {
  const Widget bar =
      controls.Bar(style::kMain).Named("Item Bar").Size(300, 44).At(Anchor::kTopLeft, {style::kEdge + 70, -330});
  bar.Icon("local_fire_department", 72).At(Anchor::kLeft, {-76, 0});
  return bar.Hidden();
}

// Asked when the window is to close on a match with something at stake; leaving closes the game.
void BuildLeaveQuestion(Object& root) {
  GameManager& match = *GameManager::singleton;
  const LeaveWarning warning = match.WarningBeforeLeaving().value_or(LeaveWarning{"Leave?", "", "Leave"});
  const CardFrame card = ErrorCard(root, warning.title, "logout", warning.explanation);
  const Widget buttons = card.Row();
  buttons.Button("Stay", style::kNavy).Grow().ClosesPopup();
  buttons.Button(warning.answer, style::kAlert, "logout").Grow().OnTap(match, [&match] {
    match.LeaveKnowingly();
    Service<Platform>().quitRequested = true;
  });
}

Widget AddRecordBanner(const Widget& holder, const std::string& text, const ui::PanelStyle& look) {
  const Widget banner = holder.Row(20).Named(text).Size(kFit, 124).Background(look).Padding({56, 0, 64, look.lip});
  banner.Icon("emoji_events", 84);
  banner.Label(text, style::kTitle).FontSize(60);
  return banner.Hidden();
}

}  // namespace

void Hud::HideHint() const {
  swingDisplay.hint->Owner().Parent()->SetActive(false);
  swingDisplay.hint = nullptr;
}

Hud BuildHud() {
  const Widget canvas = NewCanvas("Match Canvas");
  // Its corners are free in a landscape window, so there its text and the swing meter keep their size.
  canvas.Get<ui::Canvas>().keepsSizeInLandscape = true;
  auto& buttons = canvas.Add<CanvasGameplay>();
  const Widget controls = canvas.Box("Gameplay");

  const Widget menu = controls.IconButton("menu").At(Anchor::kTopLeft, {style::kEdge, kTop});
  menu.Opens({"PopupGameMenu", BuildGameMenu}).OnTap(buttons, [&buttons] { buttons.PauseGame(true); });
  const Widget strokes = AddPlate(controls, "Strokes", {280, 170}, 84).At(Anchor::kTop, {0, kTop});
  const Widget best = AddPlate(controls, "Best", {160, 140}, 58).At(Anchor::kTopRight, {-style::kEdge, kTop});

  const Widget shoot = controls.RoundButton("sports_golf", style::kMain, kShootSize).Named(kShootButtonName);
  shoot.At(kShootUpright.anchor, kShootUpright.offset).OnTap(buttons, &CanvasGameplay::Shoot);
  const Widget scout = controls.RoundButton("visibility", style::kInfo, kRoundSize).Named(kScoutButtonName);
  scout.At(kScout.anchor, kScout.offset).OnTap(buttons, &CanvasGameplay::Scout);

  controls.Add<MatchKeys>().shootButton = shoot;
  canvas.Add<LeaveQuestionOnClose>().question = {"LeaveQuestion", BuildLeaveQuestion};
  WithBackKey(menu);

  const Hud hud{.canvas = canvas,
                .buttons = buttons,
                .controls = controls,
                .menuButton = menu,
                .counterTitle = strokes.Owner().Child(1),
                .counter = strokes.Owner().Child(0),
                .best = best,
                .shootButton = shoot,
                .turnButtons = AddTurnButtons(controls, buttons),
                .itemBar = AddItemBar(controls),
                .swingDisplay = AddSwingDisplay(controls, shoot)};
  PlaceByShape(controls,
               {{shoot, kShootUpright, kShootLandscape}, {hud.swingDisplay.gauge, kGaugeUpright, kGaugeLandscape}});
  return hud;
}

IngamePopup& BuildRecordPopups() {
  // The banners slide about the top edge of the screen.
  const Widget edge =
      NewCanvas("Record Popups", kRecordPopupOrder).Box("Edge").Size(kFill, 0).At(Anchor::kTop).Untouchable();
  auto& popups = edge.Add<IngamePopup>();
  // Both are the player's own bests, which the course tile calls "Your best": its "Record" is the board's.
  popups.newHoleHighscore = AddRecordBanner(edge, "New best on this hole!", style::kMain);
  popups.newMapHighscore = AddRecordBanner(edge, "New personal best!", style::kSpecial);
  return popups;
}

void BuildGameMenu(Object& root) {
  GameManager& match = *GameManager::singleton;
  const bool race = GameManagerShot::Current() != nullptr;
  const CardFrame card = PopupCard(root, race ? "Menu" : "Pause");
  if (race) card.Label("The race runs on!");
  auto& menu = root.Add<PopupGameMenu>();
  root.Get<ui::Popup>()->onClosed.Listen([] {
    if (GameManager::singleton) GameManager::singleton->PauseGame(false);
  });
  card.Button("Resume", style::kGo, "play_arrow").ClosesPopup();
  menu.restartButton = card.Button("Restart", style::kInfo, "replay").OnTap(menu, &PopupGameMenu::RestartGame);
  const Widget leave = card.Button("Leave", style::kAlert, "logout");
  menu.leaveButton = match.asyncMatch ? leave.Opens(AbandonMatchPopup())
                                      : LeadsToMenu(leave).OnTap(match, &GameManager::LeaveKnowingly);
}

Widget LeadsToMenu(const Widget& button) {
  return button.OnTap(button.Add<ui::SceneTransition>(kMenuScene), &ui::SceneTransition::PerformTransition);
}

}  // namespace pg
