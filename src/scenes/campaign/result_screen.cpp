#include <fmt/core.h>

#include "engine/core/assets.h"
#include "game/play/ui_match_events_campaign.h"
#include "game/profile/big_manager.h"
#include "game/shell/ui_effects.h"
#include "scenes/campaign/campaign.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/economy/match_events.h"
#include "scenes/kit/frames.h"

namespace pg {
namespace {

// A landscape window at least this wide, 16:10 included, shows the score beside the list and the rewards.
constexpr float kScoreBesideRewards = 1700;
constexpr float kScoreWidthBeside = 760;
// The stars are 220 high; beside the list the stage round them is lower, leaving room under the score for the note.
constexpr float kStageHeight = 290, kStageHeightBeside = 220;

void AddScore(const Widget& header, UiMatchEventsCampaign& screen) {
  const Widget stage = header.Box("Stage").Height(kStageHeight);
  screen.newBestMarker = AddRays(stage, 440, WithAlpha(style::color::kGold, 0.4f)).Hidden();
  screen.starsFilledParent = StarRow(stage, 220, Rgb(0x111e40)).filled;
  for (Object* star : screen.starsFilledParent->Children()) star->Add<UiEffectScaleUp>();

  screen.scoreHeaderText = header.Label("Your score", style::kCaption).FontSize(46);
  screen.newHighscoreHeaderText =
      header.Label("New highscore!", style::kCaption).FontSize(46).Tint(style::color::kGold).Hidden();
  const Widget line = header.Box("Score").Height(130);
  screen.currentScoreText = line.Label("0", style::kHuge).FontSize(130).Width(420);
  Widget(screen.currentScoreText->Owner()).OnTap(screen, &UiMatchEventsCampaign::AddScore);

  const Widget next = line.Column(0).Named("Next Star").Width(220).At(Anchor::kRight);
  next.Background(style::kWell).Padding({12, 10}).Label("Next star", style::kNote).OneLine();
  screen.nextStarScoreText = next.Label().FontSize(48).OneLine().Tint(style::color::kGold);
}

Widget AddFigure(const Widget& row, std::string title) {
  const Widget figure = row.Column(0).Background(style::kDarkRow).Padding({8, 12});
  figure.Label(std::move(title), style::kNote).OneLine();
  return figure.Label("", style::kHeading).OneLine();
}

// Says why the button to the next level is grey, and takes it away after the last level.
void ExplainLock(const Widget& note, UiMatchEventsCampaign& screen) {
  note.Add<LookSync>([text = Ref<ui::Text>(note), screen = Ref<UiMatchEventsCampaign>(screen)] {
    const LevelCampaignPtr next = Service<Assets>().Find<LevelCampaign>(screen->nextLevel);
    screen->nextLevelButton->SetActive(next != nullptr);
    if (!next || screen->nextLevelButton->interactable || !screen->startMatchEvents) {
      text->text.clear();
    } else if (BigManager::singleton->currentLvl < next->levelToUnlock) {
      text->text = fmt::format("The next level opens from player level {}.", next->levelToUnlock);
    } else {
      text->text = screen->currentStars == 0 ? "Earn a star to open the next level." : "Open the earlier levels first.";
    }
  });
}

// The list and the rewards go into a column of their own, which keeps them one under the other in portrait as they
// were, and beside the score in a landscape window wide enough for both. There the note on the next level leaves the
// footer, whose room above the buttons the list takes, for a line under the score.
void ShowScoreBesideRewards(const MatchEventsFrame& parts, UiMatchEventsCampaign& screen, const Widget& note,
                            const Widget& noteBeside) {
  const Widget body(parts.frame.Content());
  const Widget side = body.Column(body.Get<ui::Layout>().spacing).Named("List And Rewards").Height(kFit);
  screen.matchEventsParent->Parent()->SetParent(&side.Owner(), false);
  screen.rewardsParent->SetParent(&side.Owner(), false);
  const Widget bar(*screen.userInfoObject);
  const Widget stage(*parts.header.Owner().FindChild("Stage"));
  SpanInLandscape(
      screen.Owner(), [] { return kScoreBesideRewards; },
      [body, header = parts.header, footer = parts.frame.footer, bar, stage, note, noteBeside](float width) {
        const bool beside = width > 0;
        body.Get<ui::Layout>().kind = beside ? ui::Layout::Kind::kRow : ui::Layout::Kind::kColumn;
        header.Width(beside ? kScoreWidthBeside : kFill);
        stage.Height(beside ? kStageHeightBeside : kStageHeight);
        note.Hidden(beside);
        noteBeside.Hidden(!beside);
        // The level bar and the buttons keep their upright width.
        for (const Widget& upright : {footer, bar}) upright.Width(beside ? ui::kCanvasWidth : kFill);
      });
}

void BuildResult(Object& root, const std::string& title) {
  auto& screen = root.Add<UiMatchEventsCampaign>();
  const MatchEventsFrame parts(screen, title);
  parts.frame.Spacing(28).AlignChildren(Anchor::kTop);
  AddScore(parts.header.Spacing(0), screen);
  const Widget figures = parts.header.Row(14).Margin({0, 32, 0, 0});
  screen.hitsText = AddFigure(figures, "Strokes");
  screen.timeText = AddFigure(figures, "Seconds");
  screen.previousHighscoreText = AddFigure(figures, "Old best");
  screen.currentRankText = AddFigure(figures, "Rank");

  parts.frame.footer.Content().FindChild("Space")->SetActive(false);
  parts.finish.Named("MENU").Background(style::kNavy).Get<ui::Text>().text = "MENU";
  parts.frame.footer.Button("RETRY", style::kInfo).OnTap(screen, &UiMatchEventsCampaign::Retry);
  screen.nextLevelButton = parts.frame.footer.Button("NEXT").OnTap(screen, &UiMatchEventsCampaign::NextLevel);
  const Widget note = parts.frame.footer.Label("", style::kNote).Width(kFill).OneLine().At(Anchor::kTop, {0, 54});
  ExplainLock(note, screen);
  const Widget noteBeside = parts.header.Label("", style::kNote).OneLine().Margin({0, 16, 0, 0}).Hidden();
  ExplainLock(noteBeside, screen);
  ShowScoreBesideRewards(parts, screen, note, noteBeside);
}

}  // namespace

Template CampaignResultTemplate(std::string title) {
  return {"MatchEventsCampaign", [title = std::move(title)](Object& root) { BuildResult(root, title); }};
}

}  // namespace pg
