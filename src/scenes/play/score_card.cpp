#include "game/play/match_screens.h"
#include "game/play/score_screen.h"
#include "game/shell/screen_manager.h"
#include "scenes/kit/back_button.h"
#include "scenes/kit/kit.h"
#include "scenes/play/match_scene.h"

namespace pg {
namespace {

constexpr float kRowHeight = 104;
constexpr float kHeadsHeight = 84;
constexpr float kLabelWidth = 230;
constexpr float kTotalHeight = 140;
constexpr float kUprightWidth = 940;  // That of every card.
// Turned on its side, the table has a column for the names, one for each hole and one for the totals.
constexpr float kNamesWidth = 320;
constexpr float kTotalsWidth = 220;
constexpr float kLeastHoleWidth = 170;  // Room for "Hole 1" at its upright size.
constexpr float kSidewaysPadding = 24 * 2 + style::kEdge * 2;
constexpr float kSidewaysRoom = 400;  // That the holes may share beyond their least width.

// Every second row is tinted. The three cells of a row touch, so their tints make one stripe.
Template Cell(std::string text, float fontSize) {
  return {"Cell", [text, fontSize](Object& root) {
            const Color tint = root.SiblingIndex() % 2 == 0 ? style::kLightRow.top : style::color::kCard;
            Widget(root).Height(kRowHeight).Background(style::Flat(tint, 0)).Label(text).FontSize(fontSize);
          }};
}

Widget AddColumn(const Widget& table, const Template& cell) {
  const Widget column = table.Column(0);
  column.Owner().AddChild(cell);
  return column;
}

Widget AddTotal(const Widget& row) {
  const Widget total =
      row.Box("Total").Size(kFill, kTotalHeight).Label("0", style::kHeading).FontSize(96).Size(130, 140);
  total.Icon("star", 64).Named("Leading").Tint(style::color::kMain).At(Anchor::kLeft, {-66, 0}).Hidden();
  total.Icon("emoji_events", 84).Named("Winner").Tint(style::color::kMain).At(Anchor::kLeft, {-80, 0}).Hidden();
  return total;
}

// Where a label rests, as tall as the label unless the table on its side makes it a row's height.
Widget Slot(const Widget& parent) { return parent.Box("Slot").Size(kFit, kFit); }

// The table's parts whose line-up turns with it.
struct ScoreTable {
  Widget stack, card;
  Widget heads, headsSpace, namePlayer, nameEnemy;
  Widget table, holes, scores, enemyScores;
  Widget totals, totalsLabel, total, enemyTotal;

  // Lays the card out as built, or with the holes side by side and the players one under the other, which fits the
  // rows of a landscape window that is too low for them one under the other.
  void Turn(bool sideways, float width) const {
    using Kind = ui::Layout::Kind;
    const Kind along = sideways ? Kind::kColumn : Kind::kRow, across = sideways ? Kind::kRow : Kind::kColumn;
    stack.Width(sideways ? width : kUprightWidth);
    card.Get<ui::Layout>().kind = sideways ? Kind::kRow : Kind::kColumn;
    card.Spacing(sideways ? 0 : 8);
    for (const Widget& part : {heads, table, totals}) part.Get<ui::Layout>().kind = along;
    for (const Widget& line : {holes, scores, enemyScores}) line.Get<ui::Layout>().kind = across;

    heads.Size(sideways ? kNamesWidth : kFill, sideways ? kFit : kHeadsHeight);
    headsSpace.Size(sideways ? 0 : kLabelWidth, sideways ? kRowHeight : 0);
    for (const Widget& name : {namePlayer, nameEnemy}) name.Height(sideways ? kRowHeight : kFit);
    table.Size(kFill, kFit);
    holes.Width(sideways ? kFill : kLabelWidth);
    totals.Size(sideways ? kTotalsWidth : kFill, kFit);
    totalsLabel.Size(sideways ? kFill : kLabelWidth, sideways ? kRowHeight : kFit);
    for (const Widget& sum : {total, enemyTotal}) sum.Size(kFill, sideways ? kRowHeight : kTotalHeight);
  }

  float SidewaysWidth(int holeCount) const {
    return kNamesWidth + kTotalsWidth + holeCount * kLeastHoleWidth + kSidewaysPadding;
  }
};

}  // namespace

void MatchScene::BuildScoreScreen(ScoreScreen& screen) {
  Object& overlay = MakeCanvas(screen.Owner(), 50).Box("Overlay").Hidden();
  overlay.SetLocalPosition({0, screens.exitOverlayPosY, 0});
  screen.overlay = overlay;
  const CardFrame card = OverlayCard(overlay, title);
  card.card.Spacing(8).Padding({24, 96, 24, 28});

  const Widget heads = card.Row(0).Height(kHeadsHeight);
  const Widget headsSpace = heads.Space(kLabelWidth);
  const Widget namePlayer = Slot(heads).Grow();
  const Widget nameEnemy = Slot(heads).Grow();
  screen.namePlayer = namePlayer.Label().FontSize(40).OneLine().Margin({8, 0});
  screen.nameEnemy = nameEnemy.Label().FontSize(40).OneLine().Margin({8, 0});

  const Widget table = card.Row(0);
  const Widget holes = AddColumn(table, Cell("Hole 1", 42)).Width(kLabelWidth);
  const Widget scores = AddColumn(table, Cell("-", 54));
  const Widget enemyScores = AddColumn(table, Cell("-", 54));
  screen.coursesObj = holes;
  screen.scoreObj = scores;
  screen.scoreEnemyObj = enemyScores;

  const Widget totals = card.Row(0);
  const Widget totalsLabel = Slot(totals).Width(kLabelWidth);
  totalsLabel.Label("Total", style::kHeading).FontSize(48);
  const Widget total = AddTotal(totals);
  const Widget enemyTotal = AddTotal(totals);
  screen.scoreTotalText = total;
  screen.scoreEnemyTotalText = enemyTotal;
  const ScoreTable parts{.stack = *card.card.Owner().Parent(),
                         .card = card.card,
                         .heads = heads,
                         .headsSpace = headsSpace,
                         .namePlayer = namePlayer,
                         .nameEnemy = nameEnemy,
                         .table = table,
                         .holes = holes,
                         .scores = scores,
                         .enemyScores = enemyScores,
                         .totals = totals,
                         .totalsLabel = totalsLabel,
                         .total = *total.Owner().Parent(),
                         .enemyTotal = *enemyTotal.Owner().Parent()};
  const auto sidewaysWidth = [parts] { return parts.SidewaysWidth(parts.holes.Owner().ChildCount()); };
  SpanInLandscape(screen.Owner(), sidewaysWidth, [parts, sidewaysWidth](float width) {
    parts.Turn(width > 0, std::min(width, sidewaysWidth() + kSidewaysRoom) - 2 * style::kEdge);
  });

  const Widget slot = card.below.Box("Buttons").Height(160);
  const auto addButton = [&](const char* label, const ui::PanelStyle& look) {
    return slot.Button(label, look).Size(kFill, 160).Hidden();
  };
  const auto toggle = [&overlay] { ScreenManager::singleton->ToggleOverlay(overlay); };
  screen.continueButton = addButton("CONTINUE", style::kGo).OnTap(hud.buttons, &CanvasGameplay::ContinueToNextCourse);
  const Widget collect = addButton("COLLECT", style::kMain);
  screen.collectRewardButton = collect.OnTap([collect] { collect.Hidden(); }).OnTap(overlay, toggle);
  collect.OnTap(hud.buttons, &CanvasGameplay::FinishMatch);
  screen.menuButton = LeadsToMenu(addButton("MENU", style::kInfo));
  screen.backButton = WithBackKey(addButton("BACK", style::kInfo)).OnTap(overlay, toggle);

  const Widget show = hud.controls.TileButton("Score", "leaderboard").Size(160, 140).Named("Score Button");
  scoreButton = show.At(Anchor::kTopLeft, {style::kEdge + 148, -style::kEdge}).OnTap(overlay, toggle);
}

}  // namespace pg
