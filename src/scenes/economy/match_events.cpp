#include "scenes/economy/match_events.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio.h"
#include "game/economy_ui/reward_particles.h"
#include "game/economy_ui/ui_level.h"
#include "game/play/ui_match_events.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/shell/ui_effects.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/economy/level_bar.h"
#include "scenes/kit/look_sync.h"

namespace pg {
namespace {

constexpr int kSortOrder = 60;  // Over the score overlay.
constexpr float kNumberWidth = 150;
constexpr float kTileHeight = 300;
constexpr float kListingHeight = 92, kListingHeightBeside = 76;
// A landscape window shows the list beside the rewards when it is this wide and the list this long at most.
constexpr float kListBesideRewards = 1800;
constexpr size_t kLongestListBeside = 6;
constexpr float kNever = std::numeric_limits<float>::infinity();

void BuildListing(Object& root) {
  const Widget row = Widget(root).AsListRow(kListingHeight);
  // Lower where the list stands beside the rewards in a landscape window.
  root.Add<LookSync>([row, self = Ref<Object>(root)] {
    const ui::Canvas* canvas = self->GetInParents<ui::Canvas>();
    row.Height(canvas && canvas->keepsSizeInLandscape ? kListingHeightBeside : kListingHeight);
  });
  auto& listing = root.Add<UiMatchEventsListing>();
  listing.matchNameText = row.Label().OneLine();
  listing.matchAmountText = row.Label().Tint(style::color::kInfo);
  row.Space();
  listing.xpText = row.Label().Width(kNumberWidth);
  listing.coinsText = row.Label().Width(kNumberWidth);
  root.Add<UiEffectScaleUp>();
  Service<Audio>().Play("Tick");
}

// Gives the place for the tile's picture; its caption is to be added to the root.
Widget MakeTile(Object& root) {
  const Widget tile = Widget(root).AsCard(style::kDarkCard).Size(232, kTileHeight).Padding({12, 20}).Spacing(6);
  root.Add<UiEffectScaleUp>();
  Service<Audio>().Play("Reward");
  const Widget stage = tile.Box("Stage").Grow();
  AddRays(stage, 230, WithAlpha(style::color::kGold, 0.55f));
  return stage;
}

Template HeapDisplay(const char* heap) {
  return {heap, [heap](Object& root) {
            MakeTile(root).Picture(IconOf(heap));
            Widget(root).Label("", style::kTitle).FontSize(58);
          }};
}

// Sparks that stream from the tile into the experience bar, from when the bar comes in to when the tile goes.
void AddXpStream(const Widget& tile, Object* bar, Object* experience) {
  // From the tile, its view has to reach the bar at the top of the screen. The sparks are slow to leave, so that
  // each is pulled in along its own curve and fades into the bar.
  Object& emitter = AddParticleView(tile, "XP Stream", {2 * ui::kCanvasWidth, 2.5f * ui::kCanvasHeight},
                                    {.rate = 60,
                                     .spread = 70,
                                     .radius = 50,
                                     .lifetime = {0.6f, 0.9f},
                                     .speed = {40, 140},
                                     .size = {30, 48},
                                     .spin = {60, 220},
                                     .colors = {style::color::kInfo, Rgb(0x9fd0ff), style::color::kWhite},
                                     .endTint = {1, 1, 1, 0},
                                     .endScale = 0.3f,
                                     .shape = ParticleShape::kStar});
  const Widget view(*emitter.Parent());
  emitter.Add<ParticlesToTarget>().Target = experience;
  view.Hidden();
  tile.Add<LookSync>([view, shown = Ref<Object>(bar)] { view.Hidden(!shown || !shown->IsActive()); });
}

Template XpDisplay(UiLevel& bar) {
  return {"Experience",
          [bar = Ref<Object>(bar.Owner()), experience = Ref<Object>(bar.xpSlider->Owner())](Object& root) {
            MakeTile(root);
            Widget(root).Label("", style::kTitle).FontSize(58);
            // Outside the stage, so that the amount stays the tile's first text.
            AddLevelBadge(root, 150).At(Anchor::kTop, {0, -36}).FontSize(64).Get<ui::Text>().text = "XP";
            AddXpStream(Widget(root), bar, experience);
          }};
}

void BuildChestDisplay(Object& root) {
  auto& display = root.Add<UiMatchEventsChest>();
  display.image = MakeTile(root).Picture();
  display.nameText = Widget(root).Label("", style::kTitle).FontSize(50);
  display.noRoom = Widget(root).Label("No free slot", style::kCaption).FontSize(34).Tint(Rgb(0xff9a94));
}

Widget AddEventList(const Widget& parent) {
  const Widget card = parent.Card().Spacing(12);
  const Widget heading = card.Row(20).Padding({28, 0});
  heading.Label("Event", style::kNote).Grow().Left();
  heading.Label("XP", style::kNote).Width(kNumberWidth);
  heading.Label("Coins", style::kNote).Width(kNumberWidth);
  return card.Column(10).Named("Events");
}

}  // namespace

MatchEventsFrame::MatchEventsFrame(UiMatchEvents& screen, std::string title)
    : frame(MakeCanvas(screen.Owner(), kSortOrder), std::move(title)),
      header(frame.AlignChildren(Anchor::kCenter).Spacing(36).Column().Named("Header")),
      finish(frame.footer.Button("CONTINUE").OnTap(screen, &UiMatchEvents::FinishMatch)) {
  screen.Owner().Add<ui::SceneTransition>(kMenuScene);
  screen.matchEventsParent = AddEventList(frame);
  screen.rewardsParent = frame.Row(20).Named("Rewards").Height(kTileHeight);
  screen.listingTemplate = {"Match Event", BuildListing};
  screen.coinDisplay = HeapDisplay("Coins");
  screen.diamondDisplay = HeapDisplay("Diamonds");
  screen.chestDisplay = {"Won Chest", BuildChestDisplay};

  UiLevel& bar = AddLevelBar(screen.Owner(), /*leadsToShop=*/false);
  screen.xpDisplay = XpDisplay(bar);
  bar.continueButton = finish;
  bar.Owner().Add<UiEffectMoveVertical>(style::kTopBarHeight);
  bar.SetActive(false);
  screen.userInfoObject = bar.Owner();
}

void MatchEventsFrame::ShowListBesideRewards(UiMatchEvents& screen) const {
  const Widget body(frame.Content());
  const Widget rewards(*screen.rewardsParent);
  const Widget bar(*screen.userInfoObject);
  const auto shortEnough = [&screen] {
    std::vector<std::string> names = screen.matchEventsNames;
    std::ranges::sort(names);
    return static_cast<size_t>(std::ranges::unique(names).begin() - names.begin()) <= kLongestListBeside;
  };
  SpanInLandscape(
      screen.Owner(), [shortEnough] { return shortEnough() ? kListBesideRewards : kNever; },
      [*this, body, rewards, bar](float width) {
        const bool beside = width > 0;
        body.Get<ui::Layout>().kind = beside ? ui::Layout::Kind::kRow : ui::Layout::Kind::kColumn;
        header.Width(beside ? kFit : kFill);
        rewards.Width(beside ? kFit : kFill);
        // The level bar and the button keep their upright width.
        for (const Widget& upright : {frame.footer, bar}) upright.Width(beside ? ui::kCanvasWidth : kFill);
      });
}

Template MatchEventsTemplate() {
  return {"MatchEvents", [](Object& root) {
            auto& screen = root.Add<UiMatchEvents>();
            MatchEventsFrame(screen, "Your rewards").ShowListBesideRewards(screen);
          }};
}

}  // namespace pg
