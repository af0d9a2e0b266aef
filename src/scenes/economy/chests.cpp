// The chest slots of the home screen and the screen of one chest.

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/economy_ui/screen_chest_button.h"
#include "game/economy_ui/screen_chest_opening.h"
#include "game/economy_ui/screen_chest_opening_effekt.h"
#include "game/shell/screen_manager.h"
#include "scenes/economy/chest_reel.h"
#include "scenes/economy/economy.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/kit/back_button.h"
#include "scenes/menu/main_menu.h"
#include "scenes/menu/navigation.h"

namespace pg {
namespace {

// The buttons are named from 1 to 4, as BuildChests counts from 1.
constexpr int kSlots = 4;
constexpr float kLowerHeight = 885;  // Of the part below the chest, down to the screen's edge.
constexpr float kStageTop = 270;     // Below the level bar and the title.
constexpr float kTitleTop = style::kTopBarHeight + 10;
constexpr float kLeastStageWidth = 700;  // Beside the details in a landscape window, where the chest stands whole.

// Builds one slot with the looks of all its states at once: the offer of an empty slot, and the
// picture, rays and texts of a filled one. The button component gets a reference to each part.
void AddSlotButton(const Widget& row, int number) {
  const Widget slot = row.Box(fmt::format("Chest Slot {}", number)).Background(style::kNavy);
  auto& button = slot.Add<ScreenChestButton>();
  slot.OnTap(button, &ScreenChestButton::SelectChest);
  const Widget offer = slot.Column(0).Named("Empty").Margin({12, 0, 12, 12});
  offer.Icon("add", 96).Tint(WithAlpha(style::color::kWhite, 0.4f));
  offer.Label("Chest", style::kNote).OneLine();
  // The whole column is handed over, so plus sign and word are shown or hidden together.
  button.addChestIcon = offer;
  const Widget stage = slot.Box("Stage").Size(176).At(Anchor::kTop, {0, -2});
  button.strahlen = AddRays(stage, 210, WithAlpha(style::color::kWhite, 0.5f)).Hidden();
  button.chestIcon = stage.Picture();

  const Widget caption = slot.Box("Caption").Height(56).At(Anchor::kBottom, {0, 18}).Margin({12, 0});
  button.titleText = caption.Label("", style::kCaption).OneLine();
  button.timerText = caption.Box("Timer").Label("", style::kCaption).OneLine();
  // Readiness is tested before `active`, so a chest that is both takes the colour for ready. The
  // rest of the slots stay navy.
  slot.Add<LookSync>([slot, &button] {
    slot.Background(button.IsReady() ? style::kMain : button.active ? style::kInfo : style::kNavy);
  });
}

// The template behind `itemsPrefab`. Picture and rank are left blank for whoever creates the tile;
// the badge then takes its colour from the text it is given.
void BuildPossibleItem(Object& root) {
  const Widget tile = Widget(root).Size(196).Background(kItemTile);
  auto& item = root.Add<ScreenChestOpeningPossibleItem>();
  item.itemImage = tile.Picture().Margin(14);
  item.itemType = AddRankBadge(tile);
}

// The arrival ends exactly where the sway begins, at scale 1 and -22 degrees, so the change of
// clip can't be seen. Alter one end and the other has to follow.
AnimatorController RigMoves() {
  const Curve drop = EasedCurve({{0, 0.1f}, {0.55f, 1.18f}, {0.75f, 0.94f}, {0.95f, 1}});
  // From -560 to -22 is 538 degrees, about one and a half turns while the chest grows.
  const Curve spin{{{0, -560, 0, 1500}, {0.95f, -22}}};
  // "Landed" falls on the key where the scale peaks at 1.18. "EndCam" waits until 1.1 s, after the
  // last key at 0.95 s, so the chest has come to rest by then.
  const ClipPtr arrival = MakeClip({.tracks = {{"", Channel::Scale, drop}, {"", Channel::EulerY, spin}},
                                    .events = {{0.55f, "Landed"}, {1.1f, "EndCam"}}});
  const ClipPtr sway = MakeClip({.tracks = {{"", Channel::Scale, EasedCurve({{0, 1}})},
                                            {"", Channel::EulerY, EasedCurve({{0, -22}, {4, 22}, {8, -22}})}},
                                 .loop = true});
  return {.idle = sway, .triggers = {{.name = "NewChest", .clip = arrival, .cut = true}}};
}

// Puts the chest's spawn point under an animated rig, so that whatever is placed there grows and
// turns with it, without its own animator having to know.
Widget AddStage(const Widget& parent, ScreenChestOpening& screen) {
  const Widget stage = parent.Box("Stage").Margin({0, kStageTop, 0, kLowerHeight});
  AddRays(stage, 1150, WithAlpha(Rgb(0x8fd3ff), 0.55f));
  const Widget view = stage.Model(1000).At(Anchor::kCenter);
  Object& rig = view.Content().AddChild("Chest Rig");
  // A chest is 1 wide and stands on y = 0, so this makes it 6.3 wide and lowers its foot to -3.6,
  // which puts its body around the rig's centre rather than wholly above it.
  screen.chestSpawn = rig.AddChild("Chest Spawn").SetLocalPosition({0, -3.6f, 0}).SetLocalScale(6.3f);
  screen.chestCam = rig.Add<Animator>(RigMoves());

  auto& cam = rig.Add<ScreenChestCam>();
  cam.sco = screen;
  // Both events come from the arrival clip alone. The sway has none, so sound and EndCam happen
  // once per arrival.
  screen.chestCam->On("Landed", cam, [] { Service<Audio>().Play("Chest Drop"); });
  screen.chestCam->On("EndCam", cam, [&cam] { cam.EndCam(); });
  return stage;
}

// Lays out the card of possible prizes. The amounts start empty and the row of items has no tiles
// yet; the screen receives the row as parent together with the template for its tiles.
void AddContents(const Widget& details, ScreenChestOpening& screen) {
  const Widget card = details.Card(style::kDarkCard).Padding({28, 24, 28, 40}).Spacing(18);
  card.Label("One prize inside, such as", style::kNote);
  const Widget amounts = card.Row(80);
  screen.possibleCoinsText = amounts.Amount("coin", "", style::kHeading);
  screen.possibleDiamondsText = amounts.Amount("diamond", "", style::kHeading);
  screen.possibleItemsParent = card.Row().Named("Items");
  screen.itemsPrefab = {"Possible Item", BuildPossibleItem};
}

// Creates every button for every state of a chest in one row. Each is stored in the screen, and
// the taps go straight to its methods.
void AddActions(const Widget& details, ScreenChestOpening& screen) {
  const Widget status = details.Box("Status").Height(130);
  const Widget timeLeft = status.Label("", style::kTitle).FontSize(80);
  screen.timeLeftText = timeLeft;
  const Widget hint = status.Label().Margin({40, 0});
  // The hint reads `currentChest` before it looks at the state, so a chest has to be set whenever
  // this runs.
  hint.Add<LookSync>([hint, &screen] {
    // The offer to open early, shown while this chest isn't waiting, is taken as the sign that
    // another chest is being unlocked.
    const bool queued = screen.openEarlyButton->Owner().IsActive() && !screen.waiting;
    const float hours = screen.currentChest->unlockTimeHours;
    // The order decides: an open chest wins over a waiting one, and a waiting one shows no hint,
    // as the time left stands in the same box. The hours print without needless zeros, so 3 gives
    // "3h" and 0.5 gives "0.5h".
    hint.Get<ui::Text>().text = screen.open      ? "Ready to open!"
                                : screen.waiting ? ""
                                : queued         ? "Another chest is being unlocked."
                                                 : fmt::format("Takes {:g}h to unlock.", hours);
  });

  const Widget actions = details.Row().Named("Actions");
  screen.startOpeningButton =
      actions.Button("Start unlocking", style::kGo, "timer").OnTap(screen, &ScreenChestOpening::StartOpenChest);
  screen.reduceTimeButton = actions.Button("-30 min", style::kInfo, "ondemand_video")
                                .Grow(0.75f)
                                .OnTap(screen, &ScreenChestOpening::ReduceWaitTime);
  const Widget early = actions.Button("Open now", style::kSpecial).OnTap(screen, &ScreenChestOpening::OpenEarly);
  screen.openEarlyButton = early;
  early.Diamond(60);
  screen.diamondsToEarlyOpenText = early.Label("", style::kTitle).FontSize(56);
  screen.openNowButton = actions.Button("OPEN", style::kMain).OnTap(screen, &ScreenChestOpening::OpenChest);
}

// A landscape window wide enough shows the chest on the left, under its title, and on the right what it holds, its
// buttons and then its prize, at their upright width, so that none of them is a drag away. The canvas is as tall there
// as it is wide upright, which leaves room under the level bar for all that the details hold.
void SpreadInLandscape(const Widget& root, const Widget& stage, const Widget& title, const Widget& lower) {
  MenuScreen& screen = root.Get<MenuScreen>();
  // The details take kCanvasWidth, so from this width on at least 700 remain for the chest.
  screen.spansFrom = ui::kCanvasWidth + kLeastStageWidth;
  // A width of 0 means upright. That case has to set every value again, and to the same ones that
  // AddStage and AddChestScreen start with, or a window made narrow again would keep parts of the
  // wide layout.
  screen.arrange = [stage, title, lower](float width) {
    const bool spread = width > 0;
    const float right = spread ? ui::kCanvasWidth : 0;  // What the details take of the canvas's width.
    stage.Margin({0, kStageTop, right, spread ? 0 : kLowerHeight});
    // Half of what the details take moves the title to the middle of the space left for the chest:
    // with 1000 taken, it goes 500 to the left.
    title.At(Anchor::kTop, {-right / 2, -kTitleTop});
    lower.Width(spread ? right : kFill).At(spread ? Anchor::kBottomRight : Anchor::kBottom);
  };
}

// Assembles the screen from the helpers above. The component comes first because they store their
// widgets in it, and the landscape rule comes last because it needs stage, title and lower part to
// exist.
void AddChestScreen(MainMenu& menu) {
  const Widget root = menu.AddBareScreen("Chest Screen");
  auto& screen = root.Add<ScreenChestOpening>();
  menu.registry.openChestScreen = root;
  root.Backdrop();
  const Widget stage = AddStage(root, screen);

  const Widget title = root.Row(20).At(Anchor::kTop, {0, -kTitleTop});
  screen.titleText = title.Label("", style::kTitle).FontSize(84);
  title.Label("Chest", style::kTitle).FontSize(84);

  // Details, spinner, reel and back button share this one box, so SpreadInLandscape moves them all
  // by moving it.
  const Widget lower = root.Box("Lower").Height(kLowerHeight).At(Anchor::kBottom).Margin({style::kEdge, 0});
  const Widget details = lower.Box("Arrival").Column(12).Named("Details").At(Anchor::kTop);
  screen.preOpenScreen = details;
  AddContents(details, screen);
  AddActions(details, screen);
  screen.loadingChestScreen = lower.Spinner().Hidden();
  screen.openingScreen = AddChestReel(lower.Box("Reel Place").Margin({0, 0, 0, style::kEdge}));
  // The link back: screen and reel refer to each other, so both have to be set.
  screen.openingScreen->mainScript = screen;
  screen.backButton = AddBackButton(lower).Width(156).At(Anchor::kBottomLeft, {0, style::kEdge}).OnTap(GoBack);
  SpreadInLandscape(root, stage, title, lower);
}

}  // namespace

void BuildChests(MainMenu& menu) {
  for (int number = 1; number <= kSlots; ++number) AddSlotButton(menu.chests, number);
  AddChestScreen(menu);
}

}  // namespace pg
