/*
 * Builds the two highscore screens: one for the board of a course or level, one for the ranking by
 * wins. AddBoard gives both the same scrolling list, the player's own line and the tabs for global
 * and friends, and passes every part to the screen's component. Cells keeps the columns of a list
 * row and of the player's line alike. Two small components follow the screen each frame, to light
 * the right tab and to complete a level's title. The ranking adds periods, a season timer and the
 * reward table.
 */
#include "scenes/boards/highscore_screens.h"

#include "game/menus/highscore_ranking.h"
#include "game/shell/screen_manager.h"
#include "game/shell/scroll_to_center.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/parts.h"
#include "scenes/menu/main_menu.h"

namespace pg {
namespace {

constexpr float kRowHeight = 104;
constexpr int kRewardRows = 6;
constexpr ui::PanelStyle kOwnRow{Rgb(0x3f8ff0), Rgb(0x2569cf), 28, 4, style::color::kGold};
constexpr Color kMedals[] = {style::color::kMain, Rgb(0x93a3c0), Rgb(0xb9703a)};

// The screen also changes its view by itself.
class ViewTabs : public Component {
 public:
  explicit ViewTabs(ScreenHighscore& screen) : screen(screen) {}

 private:
  // Reads the view from the screen each frame, so the lit tab is right whoever changed it. The
  // numbers are the order in which AddBoard adds the tabs: 0 for global, 1 for friends.
  void OnLateUpdate() override { Get<kit::TabStrip>()->Light(screen->friends ? 1 : 0); }

  Ref<ScreenHighscore> screen;
};

// A campaign level heads its board with its bare number.
class LevelHeader : public Component {
  void OnLateUpdate() override {
    std::string& header = Get<ui::Text>()->text;
    // "12" becomes "Level 12", which is no longer all digits, so the next frame leaves it alone.
    // The test for an empty header is needed because the search finds nothing there either, and
    // would make it "Level ".
    if (!header.empty() && header.find_first_not_of("0123456789") == std::string::npos) header.insert(0, "Level ");
  }
};

// What a row of the list and the player's own line have in common.
struct Cells {
  explicit Cells(const Widget& row)
      : placeBox(row.Box("Place").Size(136, 76)),
        medals(placeBox.Box("Medals")),
        place(placeBox.Label("", style::kCaption).FontSize(44).OneLine()),
        name(row.Label().FontSize(44).Grow().Left().OneLine()),
        coin(row.Coin(56)),
        score(row.Label("", style::kHeading).FontSize(48).OneLine().Width(kFit).Margin({0, 0, 12, 0})) {}

  // Built in this order, which is also the order from left to right. The medals and the place
  // share the first box, so placeBox must be declared before them.
  Widget placeBox, medals, place, name, coin, score;
};

void BuildListing(Object& root) {
  const Widget row = Widget(root).AsListRow(kRowHeight).Padding({16, 0});
  auto& listing = root.Add<ScreenHighscoreListing>();
  // Each row gets the mark for the player's own line, and the listing decides whether it shows. It
  // is added ahead of the cells.
  listing.ownMark = row.Panel(kOwnRow).At(Anchor::kCenter);
  const Cells cells(row);
  // All three medals lie in one box, in the order of kMedals. The listing gets the box and not the
  // single panels, so that order must be kept.
  for (const Color medal : kMedals) cells.medals.Panel(style::Flat(medal, ui::kRound)).Size(84);
  listing.medals = cells.medals;
  listing.userNrText = cells.place;
  listing.userNameText = cells.name;
  listing.coinSymbolObj = cells.coin;
  listing.userScoreText = cells.score;
}

// Takes the base type, so it serves the plain screen and the ranking alike. It adds to the end of
// the frame, so anything that belongs above the board must be built before it is called.
void AddBoard(const ScreenFrame& frame, ScreenHighscore& screen) {
  const Widget well = frame.Box("Board").Grow().Background(style::kWell);
  // The list and BuildListing both use kRowHeight, so that a row is as high as the list expects it
  // to be.
  const Widget list = well.List(kRowHeight).Margin({0, 16});
  list.Add<ScrollToCenter>();
  screen.headerText = frame.title;
  screen.scrollObject = list;
  screen.parentListings = list;
  screen.listing = {"Highscore Listing", BuildListing};
  screen.emptyNote = well.Label("", style::kNote).FontSize(44).Margin(140);

  // The same cells as in a list row, but outside the list, so the line stays in view while the
  // list scrolls. Its medals box stays empty.
  const Cells me(frame.Row(20).Named("Me").Height(120).Background(kOwnRow).Padding({32, 0}));
  screen.listingMeNrText = me.place;
  screen.listingMeNameText = me.name.Tint(style::color::kGold);
  screen.listingMeCoinSymbol = me.coin;
  screen.listingMeScoreText = me.score;

  const Widget views = frame.footer.Tabs().Grow();
  views.Tab("Global", "public").OnTap(screen, &ScreenHighscore::OpenGlobalHighscore);
  views.Tab("Friends", "group").OnTap(screen, &ScreenHighscore::OpenFriendsHighscore);
  // Has to sit on the tabs' own widget, because it looks for the TabStrip beside itself.
  views.Add<ViewTabs>(screen);
}

void AddRewardRow(const Widget& table) {
  // Starts hidden, with empty texts for the reward component to fill.
  const Widget cell = table.Column(0).Named("Reward").Background(style::kDarkRow).Padding({12, 14}).Hidden();
  auto& reward = cell.Add<ScreenSeasonRewardsReward>();
  reward.winnerText = cell.Label().FontSize(36).OneLine().Tint(style::color::kGold);
  const Widget amount = cell.Row(8).Width(kFit);
  amount.Diamond(48);
  reward.amountText = amount.Label().OneLine();
}

Object& AddRankingScreen(const MainMenu& menu) {
  const ScreenFrame frame = menu.AddScreen("Highscore Ranking Screen", "Wins");
  auto& screen = frame.Add<ScreenHighscoreRanking>();
  const Widget periods = frame.Tabs();
  periods.Tab("Season", "military_tech").OnTap(screen, &ScreenHighscoreRanking::OpenSeasonHighscore);
  periods.Tab("All time", "history").OnTap(screen, &ScreenHighscoreRanking::OpenAllTimeHighscore);
  screen.seasonTimerParent = frame.Pill("", "timer");
  // Tabs, timer and rewards come before AddBoard, so they stand above the list.
  screen.winsParent = AddSeasonRewardTable(frame);
  AddBoard(frame, screen);
  return frame;
}

}  // namespace

Widget AddSeasonRewardTable(const Widget& parent) {
  const Widget table = parent.Grid(3, 14);
  // One pass makes one cell, so kRewardRows = 6 fills two lines of a grid that is three wide.
  for (int row = 0; row < kRewardRows; ++row) AddRewardRow(table);
  return table;
}

void BuildHighscoreScreens(MainMenu& menu) {
  const ScreenFrame frame = menu.AddScreen("Highscore Screen", "");
  AddBoard(frame, frame.Add<ScreenHighscore>());
  // Goes on the title that AddBoard has just given to the screen as its header text. The ranking
  // screen does without it, as its title is not a level number.
  frame.title.Add<LevelHeader>();
  menu.registry.highscoreScreen = frame;
  menu.registry.highscoreRankingScreen = AddRankingScreen(menu);
}

}  // namespace pg
