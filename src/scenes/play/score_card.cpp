#include "game/play/match_screens.h"
#include "game/play/score_screen.h"
#include "game/shell/screen_manager.h"
#include "scenes/kit/back_button.h"
#include "scenes/kit/kit.h"
#include "scenes/play/match_scene.h"

namespace pg {
namespace {

constexpr float kRowHeight = 104;
constexpr float kLabelWidth = 230;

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
  const Widget total = row.Box("Total").Size(kFill, 140).Label("0", style::kHeading).FontSize(96).Size(130, 140);
  total.Icon("star", 64).Named("Leading").Tint(style::color::kMain).At(Anchor::kLeft, {-66, 0}).Hidden();
  total.Icon("emoji_events", 84).Named("Winner").Tint(style::color::kMain).At(Anchor::kLeft, {-80, 0}).Hidden();
  return total;
}

}  // namespace

void MatchScene::BuildScoreScreen(ScoreScreen& screen) {
  Object& overlay = MakeCanvas(screen.Owner(), 50).Box("Overlay").Hidden();
  overlay.SetLocalPosition({0, screens.exitOverlayPosY, 0});
  screen.overlay = overlay;
  const CardFrame card = OverlayCard(overlay, title);
  card.card.Spacing(8).Padding({24, 96, 24, 28});

  const Widget heads = card.Row(0).Height(84);
  heads.Space(kLabelWidth);
  screen.namePlayer = heads.Label().FontSize(40).OneLine().Margin({8, 0}).Grow();
  screen.nameEnemy = heads.Label().FontSize(40).OneLine().Margin({8, 0}).Grow();

  const Widget table = card.Row(0);
  screen.coursesObj = AddColumn(table, Cell("Hole 1", 42)).Width(kLabelWidth);
  screen.scoreObj = AddColumn(table, Cell("-", 54));
  screen.scoreEnemyObj = AddColumn(table, Cell("-", 54));

  const Widget totals = card.Row(0);
  totals.Label("Total", style::kHeading).FontSize(48).Width(kLabelWidth);
  screen.scoreTotalText = AddTotal(totals);
  screen.scoreEnemyTotalText = AddTotal(totals);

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
