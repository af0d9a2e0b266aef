/*
 * Builds the race's entry screen and its results, and ties their widgets to GameManagerShot and
 * RaceRoyalePlacements, which handle the taps. The results come first, because their component
 * supplies the prize table that the entry screen lists too. Both screens share a frame whose back
 * button settles the race before it leaves, and both move their page beside the island in a wide
 * landscape window. What changes later, such as the best open place, the timer's colour or the
 * label of the button for another race, is refreshed by LookSync callbacks.
 */
#include <fmt/format.h>

#include "base/text.h"
#include "engine/core/assets.h"
#include "game/play/race/game_manager_shot.h"
#include "game/play/race/race_royale_placements.h"
#include "game/play/race/race_widgets.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/profile/big_manager.h"
#include "game/shell/ui_effects.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/economy/level_bar.h"
#include "scenes/play/hud.h"
#include "scenes/race/race.h"
#include "scenes/settings/settings.h"
#include "scenes/shell/shared_popups.h"

namespace pg {
namespace {

constexpr int kPlaces = RaceRoyalePlacements::kPlaces;
constexpr int kPodium = 3;
constexpr int kTreasurePlaces = 4;  // The rest win coins.
constexpr double kHurrySeconds = 11;
constexpr float kPageBesideIsland = 1600;  // Canvas units of a landscape window that show a page beside the island.
// The results' rows, as tall as the window leaves them when the page stands beside the island.
constexpr float kResultRow = 88, kResultRowBeside = 64;
constexpr float kResultGap = 8, kResultGapBeside = 4;

using Prizes = std::array<RacePrize, kPlaces>;

// A chest goes before diamonds, and diamonds before coins. A prize with neither chest nor diamonds
// gets the coin picture, even if it is worth 0 coins.
ImagePtr PictureOf(const RacePrize& prize) {
  return IconOf(prize.chest ? prize.chest->name : prize.diamonds > 0 ? "Diamonds" : "Coins");
}

// Adding the two amounts reads right as long as one of them is 0: 0 diamonds and 1500 coins give
// the caption for 1500.
std::string CaptionOf(const RacePrize& prize) {
  return prize.chest ? prize.chest->chestName : WithThousands(prize.diamonds + prize.coins);
}

// Places count from 0: 0, 1 and 2 pick a medal, and 3 onwards share the pale blue. The place must
// not be negative, since nothing checks it before the array is read.
Color MedalColor(int place) {
  constexpr Color kMedals[kPodium] = {style::color::kGold, Rgb(0xdfe7f5), Rgb(0xf0a468)};
  return place < kPodium ? kMedals[place] : Rgb(0x9db7ea);
}

// A screen that lets the island show, and whose back button leads to the menu.
ScreenFrame AddFrame(const Widget& canvas, std::string title, GameManagerShot& race) {
  auto& toMenu = canvas.Add<ui::SceneTransition>(kMenuScene);
  // The race is settled before the transition, because the manager belongs to the scene that is
  // about to be left.
  const ScreenFrame frame(canvas, std::move(title), [&race, &toMenu] {
    race.SettleUp();
    toMenu.PerformTransition();
  });
  frame.backdrop.Hidden();
  return frame;
}

// A landscape window wide enough shows the page beside the island rather than over it, with the title and what
// `beside` places over the island, and so all of the page in sight.
void ShowBesideIsland(const Widget& canvas, const ScreenFrame& frame, std::function<void(float left)> beside = {}) {
  // The page is found as the parent of the title, so the title must still hang directly from it
  // when this is called.
  const Widget page(*frame.title.Owner().Parent());
  const auto arrange = [page, title = frame.title, beside = std::move(beside)](float width) {
    // `left` is the width of the strip that remains beside the page. Were kCanvasWidth 1000, a
    // window 1600 wide would leave 600. A width of 0 stands for the ordinary layout and gives 0,
    // and the tests below take that as the sign to fill the canvas.
    const float left = width > 0 ? width - ui::kCanvasWidth : 0;
    page.Width(left > 0 ? ui::kCanvasWidth : kFill).At(left > 0 ? Anchor::kRight : Anchor::kCenter);
    title.Width(left > 0 ? left : kFill);
    if (left > 0) {
      // The title stays a child of the page, whose left edge lies `left` units into the window.
      // Moving it by -left therefore brings it to the window's edge, and -kTopBarHeight lifts it
      // above the page.
      title.At(Anchor::kTopLeft, {-left, -style::kTopBarHeight});
    } else {
      // Undoes the placement of the wide layout, for a window that turns narrow again: the title
      // rejoins the flow of the page, and none of the old shift remains.
      title.Get<ui::Rect>().floating = false;
      title.Owner().SetLocalPosition({0, 0, 0});
    }
    // Runs for both layouts, with 0 for the ordinary one, so a callback has to take back its own
    // changes as well as make them.
    if (beside) beside(left);
  };
  SpanInLandscape(
      canvas, [] { return kPageBesideIsland; }, arrange);
}

void AddPrizeList(const Widget& card, const Prizes& prizes) {
  const Widget treasures = card.Row(14);
  for (int place = 0; place < kTreasurePlaces; ++place) {
    const Widget tile = treasures.Column(0).Background(style::kWell).Padding({8, 12});
    tile.Label(Ordinal(place + 1), style::kTitle).FontSize(48).Tint(MedalColor(place));
    tile.Picture(PictureOf(prizes[place])).Size(150);
    tile.Label(CaptionOf(prizes[place])).FontSize(36).OneLine();
  }
  // One row sums up the places from the fifth to the last. It names the coins of index 4 and of
  // the last entry as the two ends, so the places between must be paid in coins too and lie within
  // that range.
  const Widget rest = card.ListRow(84);
  rest.Label(fmt::format("{} to {}", Ordinal(kTreasurePlaces + 1), Ordinal(kPlaces))).Grow().Left();
  rest.Amount("coin", fmt::format("{} to {}", prizes[kTreasurePlaces].coins, prizes.back().coins));
}

void BuildEntry(GameManagerShot& race, const Prizes& prizes) {
  const Widget canvas = NewCanvas("Race Entry");
  race.preGameCanvas = canvas;
  const ScreenFrame frame = AddFrame(canvas, "Race Royale", race);
  frame.title.FontSize(92);
  AddStartSlotPanel(frame);
  frame.Space();

  const Widget card = frame.Card(style::kDarkCard).Padding(30).Spacing(16);
  card.Label("Ten balls, one summit", style::kHeading);
  card.Label(fmt::format("Be first in the cup. You have {} minutes.", race.gameTimeEndSeconds / 60), style::kNote);
  AddPrizeList(card, prizes);
  const Widget banner = card.Row(12).Width(kFit);
  banner.Icon("schedule", 48);
  banner.Label("Next free entry:").OneLine();
  banner.Add<RaceRoyaleFreeBanner>().textAll = banner.Label().OneLine().Tint(style::color::kGold);

  // The footer receives the free button, the paid button and the search row together. None of them
  // is hidden here; the manager is given a reference to each.
  race.freeEntryButton = frame.footer.Button("RACE FOR FREE").OnTap(race, &GameManagerShot::StartFreeGame);
  const Widget paid = frame.footer.Row(30).Named("Paid Entry").Height(style::kButtonHeight).Background(style::kMain);
  paid.Padding({0, 0, 0, style::kMain.lip})
      .AlignChildren(Anchor::kCenter)
      .Label("RACE FOR", style::kTitle)
      .FontSize(56);
  race.paidEntryButton = paid.OnTap(race, &GameManagerShot::StartPaidGame);
  race.paidEntryAmountText = paid.Amount("diamond", "", style::kTitle).FontSize(56);
  const Widget search = frame.footer.Row().Height(style::kButtonHeight).Background(style::kPill);
  search.AlignChildren(Anchor::kCenter).Spinner(80);
  search.Label("Searching for players...").OneLine();
  race.searchText = search;

  ShowBesideIsland(canvas, frame);
}

// Builds the large display of one place: the prize on the right, the rank on the left.
// BuildResults makes one for each place on the same stage, so they share the same spot and are
// meant to be shown singly.
Widget AddReward(const Widget& stage, int place, const RacePrize& prize) {
  const Widget reward = stage.Box("Reward");
  const Widget picture = reward.Box("Prize").Size(280).At(Anchor::kCenter, {210, 20});
  AddRays(picture, 420, WithAlpha(style::color::kGold, 0.7f));
  picture.Picture(PictureOf(prize));
  picture.Label(CaptionOf(prize), style::kTitle).Width(420).At(Anchor::kBottom, {0, -50});
  const Widget rank = reward.Label(Ordinal(place + 1), style::kHuge).FontSize(190).At(Anchor::kCenter, {-220, 10});
  // Below the podium the rank is white here, whereas the rows of the list use the pale blue of
  // MedalColor for the same places.
  rank.Tint(place < kPodium ? MedalColor(place) : style::color::kWhite);
  if (place < kPodium) AddSparkles(reward, 420);
  // With onEnable set, the effect is tied to the reward being switched on, not to its being built
  // while the canvas is still hidden.
  reward.Add<UiEffectScaleUp>(/*onEnable=*/true);
  return reward;
}

Widget AddTimeUpNote(const Widget& stage) {
  const Widget note = stage.Column(4);
  note.Label("Time's up!", style::kHuge);
  note.Label("Better luck next time", style::kTitle).FontSize(58);
  return note;
}

// The canvas starts hidden, so the entry screen is what the player meets first. The returned
// component lets the caller read the same prizes.
RaceRoyalePlacements& BuildResults(GameManagerShot& race) {
  const Widget canvas = NewCanvas("Race Results").Hidden();
  race.postGameCanvas = canvas;
  auto& results = canvas.Add<RaceRoyalePlacements>();
  const auto chest = [](const char* name) { return Service<Assets>().Find<const Chest>(ChestAddress(name)); };
  // The chests are set before Prizes() is called below, because a prize refers to its chest by
  // pointer, and its picture and caption come from that chest.
  results.chestVip = chest("VIP");
  results.chestRare = chest("Rare");
  results.chestBasic = chest("Basic");

  const ScreenFrame frame = AddFrame(canvas, "Results", race);
  // AddFrame hides the backdrop. The results bring it back as ink at 45 percent, which dims the
  // island without covering it.
  frame.backdrop.Hidden(false).Background(style::Flat(WithAlpha(style::color::kInk, 0.45f), 0));
  const Widget stage = frame.Box("Stage").Grow();
  results.betterLuckNextTime = AddTimeUpNote(stage);
  const Widget card = frame.Card(style::kDarkCard).Padding(24).Spacing(kResultGap);
  const Prizes prizes = results.Prizes();
  std::vector<Widget> rows;
  // One pass fills rewards, usernames and rowPrizes, so index 2 means the third place in all
  // three. Skipping a place for one of them would shift it against the others.
  for (int place = 0; place < kPlaces; ++place) {
    results.rewards.push_back(AddReward(stage, place, prizes[place]));
    const Widget row = card.ListRow(kResultRow).Background(style::Flat(style::kWell.top, 24));
    rows.push_back(row);
    row.Label(fmt::format("{}.", place + 1), style::kCaption).FontSize(46).Width(70).Right().Tint(MedalColor(place));
    results.usernames.push_back(row.Label().FontSize(46).Grow().Left().OneLine());
    const Widget prize = row.Row().Named("Prize");
    prize.Label(CaptionOf(prizes[place]), style::kNote).OneLine();
    prize.Picture(PictureOf(prizes[place])).Size(76);
    results.rowPrizes.push_back(prize);
  }

  // Beside the island, the prize and the place stand over it.
  ShowBesideIsland(canvas, frame, [stage, card, rows](float left) {
    // With a strip to the left of the page, the stage is moved out by -left to cover exactly that
    // strip. Floating takes it out of the page's column, which leaves its height to the rows of
    // the card.
    stage.Width(left > 0 ? left : kFill).At(left > 0 ? Anchor::kLeft : Anchor::kCenter, {-left, 0});
    stage.Get<ui::Rect>().floating = left > 0;
    card.Spacing(left > 0 ? kResultGapBeside : kResultGap);
    for (const Widget& row : rows) row.Height(left > 0 ? kResultRowBeside : kResultRow);
  });
  const Widget again = frame.footer.Button("RACE AGAIN").OnTap(results, &RaceRoyalePlacements::ResetMatch);
  // The label follows freeChestSaved, which may change after the screen is built. The tap goes to
  // ResetMatch with either label.
  again.Add<LookSync>([label = Ref<ui::Text>(again)] {
    label->text = BigManager::singleton->freeChestSaved ? "OPEN CHEST" : "RACE AGAIN";
  });
  return results;
}

}  // namespace

void BuildRaceScreens(GameManagerShot& race) {
  BuildEntry(race, BuildResults(race).Prizes());

  // Both screens share this bar, so it has a canvas of its own.
  const Widget canvas = NewCanvas("Race Level Bar", 1);
  const Widget bar = canvas.Box();
  AddLevelBar(bar, /*leadsToShop=*/false);
  // The sync sits on the canvas and hides the bar below it. Placed on the bar, it would be
  // switched off together with what it has to bring back. The bar disappears when neither screen
  // is active, which is the case during the race itself.
  canvas.Add<LookSync>(
      [bar, &race] { bar.Hidden(!race.preGameCanvas->IsActive() && !race.postGameCanvas->IsActive()); });
}

// The large plate shows the time instead of the strokes, and the small one the best place that is still to be had.
void AdaptHudToRace(const Hud& hud, GameManagerShot& race) {
  hud.counterTitle.Get<ui::Text>().text = "Time";
  race.timerText = hud.counter;
  // Relies on the order of the children in the HUD's small plate: child 0 holds the value and
  // child 1 the caption.
  const Ref<ui::Text> place = hud.best.Owner().Child(0).Get<ui::Text>();
  hud.best.Width(190).Owner().Child(1).Get<ui::Text>()->text = "Race for";
  hud.controls.Add<LookSync>([&race, place] {
    // Places count from 0, hence the + 1. While OwnPlace is empty, the number of finished players
    // is the index of the next open place: with 2 in the cup, the plate shows the third. Once the
    // player has a place, the plate stays on it.
    place->text = Ordinal(race.OwnPlace().value_or(race.finishedPlayers.size()) + 1);
    // The colour changes below 11 seconds; at exactly 11 the time is still white.
    race.timerText->style.color = race.SecondsLeft() < kHurrySeconds ? style::kAlert.top : style::color::kWhite;
  });
}

Template RaceSearchFailedPopup() {
  return {"RaceSearchFailedPopup", [](Object& root) {
            const CardFrame card = ErrorCard(root, "No connection", "wifi_off",
                                             "No opponents could be found. You have paid nothing.", Closing::kByGame);
            // The manager is looked up and dereferenced when the popup is built, so this popup can
            // be opened only while a race manager exists.
            card.Button("Try again").ClosesPopup().OnTap(*GameManagerShot::Current(), &GameManagerShot::SearchGame);
            LeadsToMenu(card.Button("Main menu", style::kNavy));
          }};
}

}  // namespace pg
