/*
 * Builds the menu's campaign page: a legend of star thresholds above a scrolling list of level
 * tiles. `BuildCampaignScreen` gives the selection component one template for open tiles and one
 * for locked ones. Both start from `Tile`, which makes the shared picture and heading, and then
 * store their own labels in the `LevelContainerCampaign` on the same object. `LevelCaption` fills
 * in the texts that depend on the level.
 */
#include <fmt/core.h>

#include "base/text.h"
#include "game/menus/campaign_level_selection.h"
#include "game/play/courses/level_container_campaign.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/big_manager.h"
#include "game/shell/scroll_to_center.h"
#include "scenes/campaign/campaign.h"
#include "scenes/catalogue/catalogue.h"
#include "scenes/course/course.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/main_menu.h"

namespace pg {
namespace {

constexpr float kPictureSize = 290;
constexpr float kButtonHeight = 112;
// By difficulty.
constexpr std::array kDifficultyLooks{style::kGo, style::kInfo, style::kSpecial, style::kAlert};

// A star that was earned while the player's own level was too low has opened nothing.
std::string HowToOpen(const LevelCampaign& level) {
  // For level 5 this is 4, and the best points come from the player's own ghost file for level 4,
  // with 0 as the fallback. Reaching the first threshold means that a star is already there, so
  // the advice changes from earning one to replaying.
  const int before = BigManager::GetCampaignLevelNr(level.name) - 1;
  const int best = GhostFile(ghost_path::Own(LevelAddress(std::to_string(before)))).Read().Load(ghost_key::kPoints, 0);
  const bool starred = best >= Service<Catalogue>().starsScoreNeeded.front();
  return starred ? fmt::format("Replay level {} to open it.", before)
                 : fmt::format("A star on level {} opens it.", before);
}

// Shows the hole's name and difficulty, and how to open it, which are no concern of the tile's rules.
class LevelCaption : public Component {
 public:
  Ref<ui::Text> title, difficulty;
  Ref<ui::Panel> difficultyPill;
  Ref<ui::Text> lockNote;  // Of a locked tile.

 private:
  void OnCreate() override {
    // Needs the container on the same object, with its `level` already set.
    const LevelCampaign& level = *Get<LevelContainerCampaign>()->level;
    title->text = LoadCourse(level.name).title;
    difficulty->text = ToUpper(MemberName(level.difficulty));
    // The difficulty's numeric value is the index into `kDifficultyLooks`. A fifth difficulty
    // needs a fifth look, or `at` throws.
    difficultyPill->style = style::Flat(kDifficultyLooks.at(static_cast<size_t>(level.difficulty)).bottom, ui::kRound);
    // Null on open tiles, because only `BuildLockedTile` sets it.
    if (lockNote) lockNote->text = HowToOpen(level);
    // The suffix tells apart buttons that would otherwise share a name across tiles, such as
    // "Highscores".
    for (ui::Button* button : Owner().GetAllInChildren<ui::Button>()) button->Owner().name += " " + level.name;
  }
};

// The hole's picture with its number, and beside it a column that begins with its name.
struct Tile {
  Tile(Object& root, const ui::PanelStyle& look);

  LevelContainerCampaign& container;
  // Members are initialised in the order of declaration. `heading` is a row inside `details`, so
  // it must stay after it.
  Widget picture, details, heading;
};

Tile::Tile(Object& root, const ui::PanelStyle& look)
    : container(root.Add<LevelContainerCampaign>()),
      picture(Widget(root).AsRow(26).Background(look).Padding({20, 20, 28, 20}).Box("Hole").Size(kPictureSize)),
      details(Widget(root).Column(6).Height(kPictureSize).Grow()),
      heading(details.Row(8).Height(76)) {
  root.Add<ui::SceneTransition>();
  container.backgroundImage = picture.Cover(nullptr, 30);
  const Widget number = picture.Panel(style::Rounded(style::kMain)).Size(100).At(Anchor::kTopLeft, {-6, 6});
  container.levelNrText = number.Label("", style::kTitle).FontSize(56).At(Anchor::kCenter, {0, 5});

  // The fields below are filled after `Add` returns, yet `OnCreate` dereferences them, so the
  // caption relies on `OnCreate` running later than this builder.
  auto& caption = root.Add<LevelCaption>();
  caption.title = heading.Label("", style::kHeading).FontSize(50).Grow().Left().OneLine();
  const Widget pill = picture.Pill("").Height(48).At(Anchor::kBottom, {0, 12}).FontSize(28);
  // One pill serves as both references: its text shows the difficulty and its panel takes the
  // matching colour.
  caption.difficulty = pill;
  caption.difficultyPill = pill;
}

// Returns the value label rather than the row, so that the caller can store it for the container
// to fill. The dashes stand until then.
Widget AddFigure(const Widget& row, std::string title) {
  const Widget figure = row.Row(12).Height(72).Background(style::kLightRow).Padding({20, 0});
  figure.Label(std::move(title), style::kNote).OneLine();
  return figure.Label("---").FontSize(46).Grow().Right().OneLine();
}

void BuildUnlockedTile(Object& root) {
  const Tile tile(root, style::kCard);
  LevelContainerCampaign& container = tile.container;
  // Only the golden stars are handed over; the sockets stay visible whatever was earned.
  container.starFilled = StarRow(tile.heading, 66, Rgb(0xc3d1ec)).filled;
  const Widget figures = tile.details.Row(14);
  container.highscoreText = AddFigure(figures, "Best");
  container.rankText = AddFigure(figures, "Rank");

  tile.details.Space();
  const Widget buttons = tile.details.Row(14).Margin({0, 0, 0, 6});
  buttons.Button("PLAY").Height(kButtonHeight).OnTap(container, &LevelContainerCampaign::LoadLevel);
  buttons.IconButton("leaderboard", style::kInfo, kButtonHeight)
      .Named("Highscores")
      .OnTap(container, &LevelContainerCampaign::OpenHighscore);
}

void BuildLockedTile(Object& root) {
  const Tile tile(root, style::kDarkCard);
  LevelContainerCampaign& container = tile.container;
  container.backgroundImage->color = Rgb(0x66719a);
  tile.picture.Icon("lock", 110).Get<ui::Glyph>().outline = style::color::kInk;
  // The caption exists only once `Tile` has been constructed, so this line must follow it.
  root.Get<LevelCaption>()->lockNote = tile.details.Label("", style::kNote).Left().OneLine();
  tile.details.Space();

  const Widget needed = tile.details.Row(12).Height(kButtonHeight).Background(style::kWell).Margin({0, 0, 0, 6});
  needed.Label("From player level").OneLine();
  container.levelNeededText = needed.Label("", style::kHeading).OneLine().Tint(style::color::kGold);

  const Widget unlock = tile.details.Button("Unlock now", style::kSpecial).Height(kButtonHeight).Margin({0, 0, 0, 6});
  unlock.OnTap(container, &LevelContainerCampaign::UnlockEarly).Diamond(60);
  container.earlyUnlockText = unlock.Label("", style::kTitle).FontSize(48);
}

void AddLegend(const Widget& list) {
  const Widget legend = list.Column(8).Named("Legend").Background(style::kWell).Padding({20, 20});
  legend.Label("Every extra stroke and every second costs points.", style::kNote).FontSize(36).OneLine();
  const Widget steps = legend.Row(56).Width(kFit);
  int stars = 0;
  // The position in the list gives the number of icons: the first threshold gets one star, the
  // second two, and so on.
  for (const int points : Service<Catalogue>().starsScoreNeeded) {
    const Widget step = steps.Row(0).Width(kFit);
    ++stars;
    for (int star = 0; star < stars; ++star) step.Icon("star", 48).Tint(style::color::kGold);
    step.Space(8);
    step.Label(std::to_string(points)).OneLine();
  }
}

}  // namespace

void BuildCampaignScreen(MainMenu& menu) {
  const ScreenFrame screen = menu.AddScreen("Campaign Screen", "Campaign");
  const Widget list = screen.Scroll().Grow();
  AddLegend(list);

  auto& selection = screen.Add<ScreenCampaignLevelselection>();
  selection.unlockedTile = {"Campaign Tile", BuildUnlockedTile};
  selection.lockedTile = {"Locked Campaign Tile", BuildLockedTile};
  selection.levelSpawn = list.Content();
  selection.scroll = list.Add<ScrollToCenter>();
  menu.campaign.OnTap(GoTo(screen));
}

}  // namespace pg
