#include "scenes/menu/main_menu.h"

#include "engine/audio/audio.h"
#include "engine/camera/camera.h"
#include "engine/core/platform.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/effects.h"
#include "engine/ui/snapshot.h"
#include "game/menus/stake_report.h"
#include "game/play/match_stake.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/profile/level_manager.h"
#include "game/profile/quality_manager.h"
#include "game/shell/screen_manager.h"
#include "scenes/account/account_menu.h"
#include "scenes/boards/course_screens.h"
#include "scenes/boards/highscore_screens.h"
#include "scenes/campaign/campaign.h"
#include "scenes/economy/economy.h"
#include "scenes/events/events.h"
#include "scenes/inbox/inbox_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"
#include "scenes/menu/menu_island.h"
#include "scenes/race/race.h"
#include "scenes/settings/settings.h"
#include "scenes/shell/shared_popups.h"
#include "scenes/shell/shell.h"
#include "scenes/turns/turn_screens.h"
#include "scenes/tutorial/tutorials.h"

namespace pg {
namespace {

constexpr int kOverlayOrder = 50;
// The home screen's side columns of buttons, with their margins.
constexpr float kSideMargin = 32;
constexpr float kLeftColumn = kSideMargin + 136;
constexpr float kRightColumn = kSideMargin + 204;
// A landscape window can show the play buttons beside the rest of the home screen, whose name plate needs this much
// between the side columns; the play buttons' tiles keep the width that their labels need at the upright size.
constexpr float kLeastHeader = 520;
constexpr float kPlayWidth = 980;
constexpr float kPlayPadding = 16;

// One line for each feature. Side buttons line up in this order.
void BuildFeatures(MainMenu& menu) {
  BuildInbox(menu);
  BuildAccount(menu);
  BuildSettings(menu);
  BuildEvents(menu);
  BuildCourseScreens(menu);
  BuildTurnScreens(menu);
  BuildCampaignScreen(menu);
  BuildHighscoreScreens(menu);
  BuildEconomy(menu);
  BuildRaceButton(menu);
  BuildTutorialButton(menu);
}

void BuildScene() {
  ScreenManager& registry = AddScreenManager();
  AddPersistentObjects();
  MainMenu menu(registry);
  BuildFeatures(menu);
  Service<Audio>().StartPlaylist("Menu");
}

Widget AddScreens(const Widget& canvas) {
  const Widget screens = canvas.Box("Screens");
  screens.Add<MenuNavigation>().BuildTabBar(canvas);
  return screens;
}

// Escape on the home screen asks before the game closes, in the words of a match's Leave.
void BuildQuitQuestion(Object& root) {
  const CardFrame card = ErrorCard(root, "Quit the game?", "logout",
                                   "Nothing is lost: your progress is saved, and chests go on opening meanwhile.");
  const Widget buttons = card.Row();
  buttons.Button("Stay", style::kNavy).Grow().ClosesPopup();
  buttons.Button("Quit", style::kAlert, "logout").Grow().OnTap([] { Service<Platform>().quitRequested = true; });
}

void BuildStakeReport(Object& root) {
  const std::optional<MatchStake> stake = MatchStake::Current();
  const bool race = stake && stake->kind == MatchStake::Kind::kRace;
  ErrorCard(root, race ? "Race lost" : "Match lost", "logout", stake ? stake->Report() : "")
      .Button("OK", style::kInfo)
      .ClosesPopup();
}

Widget AddSideColumn(const Widget& home, std::string name, Vec2 corner, float width) {
  return home.Column(28)
      .Named(std::move(name))
      .Width(width - kSideMargin)
      .At(corner)
      .Margin({kSideMargin, style::kTopBarHeight + 14})
      .AlignChildren(corner);
}

}  // namespace

void MainMenu::SpreadHomeInLandscape(const Widget& play) const {
  MenuScreen& screen = home.Get<MenuScreen>();
  screen.spansFrom = kLeftColumn + kLeastHeader + kRightColumn + kPlayWidth;
  // A landscape window too narrow for that shows the play buttons first, and the rest a drag away.
  screen.showsItsEndFirst = true;
  screen.arrange = [*this, play](float width) {
    const bool spread = width > 0;
    const float beside = width - kPlayWidth;  // What the play buttons leave.
    home.Margin({0, 0, 0, spread ? 0 : kTabBarHeight});
    rightButtons.Owner().SetLocalPosition({spread ? -kPlayWidth : 0, 0, 0});
    header.Width(spread ? beside - kLeftColumn - kRightColumn : kFill)
        .At(spread ? Anchor::kLeft : Anchor::kCenter, {spread ? kLeftColumn : 0, 0});
    // Beside the header, in the middle of what the tab bar leaves.
    play.Width(spread ? kPlayWidth : kFill)
        .At(spread ? Anchor::kRight : Anchor::kBottom, {0, spread ? kTabBarHeight / 2 : 0})
        .Padding({spread ? kPlayPadding : kSideMargin, kSideMargin});
    const Widget tabs(*canvas.Owner().FindChild("Tab Bar"));
    tabs.Width(spread ? kPlayWidth : kFill).At(spread ? Anchor::kBottomRight : Anchor::kBottom);
    tabs.Get<ui::Panel>().reachesWindowSides = !spread;
    CentreIsland(spread ? (kLeftColumn + (beside - kLeftColumn - kRightColumn) / 2) / width : 0.5f);
  };
}

// Moves the camera sideways, so that it sees the island at that share of the window's width from the left, or with
// 0.5 back to where it looks at it. The island itself stays where it is: its shadows are drawn once for as long as
// nothing of it has moved.
void MainMenu::CentreIsland(float across) const {
  Object& eye = cameraRig.GetInChildren<Camera>()->Owner();
  const auto besideRig = [&](float x) { eye.SetLocalPosition({x, eye.LocalPosition().y, eye.LocalPosition().z}); };
  besideRig(0);
  if (across == 0.5f) return;
  const Vec2 window = Service<Input>().ScreenSize();
  const Ray ray = eye.Get<Camera>()->ScreenRay({across * window.x, window.y / 2}, window);
  // Through the plane of the island's middle, square to the view.
  const float depth =
      glm::dot(background.Position() - ray.origin, eye.Forward()) / glm::dot(ray.direction, eye.Forward());
  const Vec3 seen = ray.origin + ray.direction * depth;
  besideRig(-glm::dot(seen - background.Position(), eye.Right()));
}

MainMenu::MainMenu(ScreenManager& registry)
    : registry(registry),
      background(NewObject("Menu Background")),
      ballPlace(BuildMenuIsland(background)),
      cameraRig(AddMenuCamera()),
      canvas(NewCanvas("Menu Canvas")),
      screens(AddScreens(canvas)),
      topBar(canvas.Box("Top Bar").Height(style::kTopBarHeight).At(Anchor::kTop)),
      overlays(NewCanvas("Overlays", kOverlayOrder)),
      home(AddBareScreen("Main Menu", MenuTab::kHome).Hidden(false)),
      leftButtons(AddSideColumn(home, "Left Buttons", Anchor::kTopLeft, kLeftColumn)),
      rightButtons(AddSideColumn(home, "Right Buttons", Anchor::kTopRight, kRightColumn)),
      header(home),
      quickPlay(home),
      classic(home),
      campaign(home),
      royale(home),
      friendMatches(home),
      chests(home) {
  const Widget play = home.Column(30).Named("Play").At(Anchor::kBottom).Padding({kSideMargin, kSideMargin});
  quickPlay = play.Button("QUICK PLAY", style::kMain).Size(800, 196);
  const Widget modes = play.Row(18).Named("Modes");
  classic = modes.TileButton("Classic", "golf_course", style::kGo).Height(186);
  campaign = modes.TileButton("Campaign", "star", style::kInfo).Height(186);
  royale = modes.TileButton("Royale", "sports_score", style::kSpecial).Height(186);
  friendMatches = modes.TileButton("Friends", "swap_horiz", style::kAlert).Height(186).Named("Friend Matches");
  chests = play.Row(18).Named("Chests").Height(236);
  header = home.Box("Header");

  SpreadHomeInLandscape(play);
  // Over a screen that spans a landscape window, the level bar keeps its upright width: over the island beside the
  // home screen's play buttons, and in the middle over the others.
  canvas.Add<LookSync>([topBar = topBar, home = Ref<Object>(home), canvas = Ref<ui::Canvas>(canvas.Get<ui::Canvas>())] {
    const float width = canvas->keepsSizeInLandscape ? ui::LandscapeWidth(Service<Input>().ScreenSize()) : 0;
    const bool beside = width > 0 && home->IsActive();
    topBar.Width(beside ? width - kPlayWidth : width > 0 ? ui::kCanvasWidth : kFill);
    topBar.At(beside ? Anchor::kTopLeft : Anchor::kTop);
  });

  home.Add<LevelManager>().question = {"QuitQuestion", BuildQuitQuestion};
  home.Add<StakeReport>().popup = {"StakeReport", BuildStakeReport};
  cameraRig.Add<QualityManager>();

  // Its overlays are cards in the middle, which a landscape window shows first.
  overlays.Get<ui::Canvas>().startsInMiddle = true;
  registry.mainMenu = home;
  registry.bgStuff = background;
  registry.buttonQuickPlay = quickPlay;
  registry.currentMatchesYourTurn = friendMatches.Badge().Hidden();
  registry.bonusSpawnpoint = canvas.Box("Bonus Spawnpoint").Size(0);
  registry.globalVolume = NewObject("Global Volume").Add<EffectsVolume>();
}

Widget MainMenu::AddBareScreen(std::string name, MenuTab tab) const {
  const Widget screen = screens.Box(std::move(name)).Hidden();
  screen.Add<MenuScreen>(tab);
  return screen.Margin({0, 0, 0, tab == MenuTab::kNone ? 0 : kTabBarHeight});
}

ScreenFrame MainMenu::AddScreen(std::string name, std::string title) const {
  return ScreenFrame(AddBareScreen(std::move(name)), std::move(title), GoBack);
}

CardFrame MainMenu::AddOverlay(std::string name, std::string title) const {
  const Widget overlay = overlays.Box(std::move(name)).At(Anchor::kCenter, {0, registry.exitOverlayPosY}).Hidden();
  return OverlayCard(overlay, std::move(title), [overlay] { ScreenManager::singleton->ExitOverlay(overlay); });
}

void RegisterMainMenu() { Service<Scenes>().Register("MainMenu", BuildScene, kMenuScene); }

}  // namespace pg
