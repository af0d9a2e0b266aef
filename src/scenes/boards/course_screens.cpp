/*
 * Builds the course screens of the main menu and links them to the menu's buttons. The classic and
 * quick-play screens each hold a carousel of tiles, and a tap on their menu button selects the
 * mode and goes to the screen. The map information overlay offers a choice of opponents for a
 * course, and the search screen shows the wait for one. BuildCourseScreens runs them all on one
 * menu and enters the search screen in its registry.
 */
#include "scenes/boards/course_screens.h"

#include "engine/core/assets.h"
#include "game/play/courses/overlay_map_info.h"
#include "game/play/courses/start_buttons.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"
#include "game/shell/ui_effects.h"
#include "scenes/boards/course_tiles.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/main_menu.h"
#include "scenes/turns/opponent_button.h"

namespace pg {
namespace {

void BuildClassicScreen(MainMenu& menu) {
  const ScreenFrame screen = menu.AddScreen("Classic Screen", "Choose a course");
  AddCourseList(screen, ClassicTile());
  // From this width, 1700 canvas units, a landscape window shows the tiles with their pictures at
  // the side, so the screen has to span the window there. Both course lists use the same limit.
  screen.Get<MenuScreen>().spansFrom = kCourseListBesideFrom;
  AddOpponentButton(screen.footer);
  // The LevelButton sits on the menu button itself. One tap therefore sets the level details,
  // selects the mode and opens the screen, with the handlers added in that order.
  menu.classic.OnTap(menu.classic.Add<LevelButton>(), &LevelButton::SetLevelDetails);
  SelectsMode(menu.classic, gameMode::Total).OnTap(GoTo(screen));
}

// Differs from the classic screen in its tile and its footer: a line with the rules takes the
// place of the opponent button.
void BuildQuickPlayScreen(MainMenu& menu) {
  const ScreenFrame screen = menu.AddScreen("Quick Play Screen", "Quick play");
  AddCourseList(screen, QuickPlayTile());
  screen.Get<MenuScreen>().spansFrom = kCourseListBesideFrom;
  screen.footer.Label("Three holes against another player.\nFewest strokes wins.", style::kNote).Grow().Right();
  SelectsMode(menu.quickPlay, gameMode::QuickPlay).OnTap(GoTo(screen));
}

// It covers the course list, which must stay active because the search runs on its tile.
Object& AddSearchScreen(const MainMenu& menu) {
  // Made from a bare screen, so the frame with its title is put on here instead of coming from
  // AddScreen.
  const ScreenFrame screen(menu.AddBareScreen("Search Player Screen"), "Quick play");
  screen.AlignChildren(Anchor::kCenter).Spacing(56);
  const Widget players = screen.Row(48).Width(kFit);
  const auto addPlayer = [&](std::string_view icon, const ui::PanelStyle& look) {
    players.Panel(style::Rounded(look)).Size(280).Icon(icon, 170).Tint(style::color::kWhite);
  };
  addPlayer("person", style::kGo);
  players.Label("VS", style::kHuge).Tint(style::color::kGold);
  addPlayer("person_search", style::kAlert);

  auto& search = screen.Add<UiEffectSearching>();
  // Collects one icon for each skin template that carries the label. The ball below starts with
  // the first of them, so the content must have at least one such skin.
  for (const std::string& skin : Service<Assets>().Addresses<Template>(kSkinLabel))
    search.images.push_back(IconOf(skin));
  search.searchingText = screen.Label("Looking for an opponent...", style::kHeading);
  // Both messages are built here and handed to the effect, which holds a reference to each.
  search.connectedText = screen.Label("Opponent found!", style::kHeading);
  search.ball = screen.Box("Ball Place").Size(260).Picture(search.images.front());
  return screen;
}

// Hands the two labels back through the references, value first and note second. Both start empty,
// and the overlay component owns what they show.
void AddFigure(const Widget& row, std::string title, Ref<ui::Text>& value, Ref<ui::Text>& note) {
  const Widget figure = row.Column(0).Background(style::kLightRow).Padding({12, 20});
  figure.Label(std::move(title)).FontSize(38).OneLine();
  value = figure.Label("", style::kHeading).FontSize(84).OneLine().Tint(style::color::kInfo);
  note = figure.Label("", style::kNote).OneLine();
}

void BuildMapInfo(MainMenu& menu) {
  const CardFrame card = menu.AddOverlay("Map Info Overlay", "Mapname");
  // The component goes on the card itself and must be there before the figures and buttons, which
  // all store into it or call it.
  auto& info = card.Hidden(false).Add<OverlayMapInfo>();  // It hides itself once it has registered.
  info.titleText = card.title;
  const Widget figures = card.Row(16).Margin({0, 0, 0, 8});
  AddFigure(figures, "Your best", info.myScoreText, info.myScoreParText);
  AddFigure(figures, "Global", info.globalRankText, info.globalRankTotalText);
  AddFigure(figures, "Friends", info.friendRankText, info.friendRankTotalText);

  card.Label("Play against", style::kHeading);
  const Widget opponents = card.Grid(2, 20);
  // Four tiles in a grid of two make a square of opponents. Training stands outside it, as the one
  // choice without an opponent.
  opponents.TileButton("Personal best", "emoji_events", style::kGo).OnTap(info, &OverlayMapInfo::PersonalBest);
  opponents.TileButton("Random player", "shuffle", style::kMain).OnTap(info, &OverlayMapInfo::QuickPlay);
  opponents.TileButton("Next best player", "public", style::kSpecial).OnTap(info, &OverlayMapInfo::HuntGlobal);
  opponents.TileButton("Next best friend", "group", style::kInfo).OnTap(info, &OverlayMapInfo::HuntFriends);
  card.Button("Training", style::kNavy, "fitness_center").OnTap(info, &OverlayMapInfo::Training);
}

}  // namespace

void BuildCourseScreens(MainMenu& menu) {
  BuildClassicScreen(menu);
  BuildQuickPlayScreen(menu);
  BuildMapInfo(menu);
  // The search screen comes back as an object because the builder sees the menu as const. The
  // change to the registry is made here.
  menu.registry.searchPlayerScreen = AddSearchScreen(menu);
}

}  // namespace pg
