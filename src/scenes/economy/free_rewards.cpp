/*
 * Turns the catalogue's list of free rewards into a screen with one row each, and adds the menu
 * button that leads there. A row's listing component carries the reward's values and its place in
 * the list, and the row's button calls Collect on it. The order of the catalogue therefore sets
 * the order of the tiers.
 */
#include "engine/core/assets.h"
#include "game/economy_ui/screen_freestuff.h"
#include "game/shell/screen_manager.h"
#include "game/shell/ui_effects.h"
#include "scenes/catalogue/catalogue.h"
#include "scenes/economy/economy.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/menu/main_menu.h"

namespace pg {
namespace {

void AddTier(const Widget& list, int tier, const FreeReward& reward) {
  const Widget row = list.Row().Height(204).Background(style::kDarkCard).Padding({24, 0, 32, 0});
  auto& shrink = row.Add<UiEffectScaleDown>();
  shrink.LayoutGroupFade = true;
  shrink.fadeSpeed = 4;

  auto& listing = row.Add<ScreenFreestuffListing>();
  listing.freeStuffLevel = tier;
  listing.amountCoins = reward.coins;
  listing.amountDiamonds = reward.diamonds;
  // Null for a reward without a chest; the code below tests this pointer to choose between chest
  // and currency.
  listing.chestType = Service<Assets>().Find<const Chest>(reward.chest);
  listing.isFree = reward.isFree;

  // Coins are tested before diamonds and diamonds before the chest, so a reward is meant to hold
  // one kind. With 50 coins the row reads "50" over "Coins"; with both currencies the sum would
  // stand under "Coins".
  const std::string kind = reward.coins > 0 ? "Coins" : reward.diamonds > 0 ? "Diamonds" : "Chest";
  row.Picture(IconOf(listing.chestType ? reward.chest : kind)).Size(180);
  const Widget words = row.Column(0).Grow();
  words
      .Label(listing.chestType ? listing.chestType->chestName : std::to_string(reward.coins + reward.diamonds),
             style::kTitle)
      .Left();
  words.Label(kind, style::kNote).Left();
  // Only the look differs: both buttons call the same Collect, and `isFree` in the listing tells
  // it which case it has.
  const Widget button = reward.isFree ? row.Button("Claim") : row.Button("Watch", style::kInfo, "ondemand_video");
  listing.buttonInteractable = button.Size(340, 124).OnTap(listing, &ScreenFreestuffListing::Collect);
}

// Rests for two seconds, then swings for 0.6 seconds with shrinking strokes. With 7 degrees the
// strokes are 7, -7, 4.2 and -2.8.
AnimatorControllerPtr Wiggling(float degrees) {
  const Curve tilt = EasedCurve({{0, 0},
                                 {2, 0},
                                 {2.1f, degrees},
                                 {2.22f, -degrees},
                                 {2.34f, degrees * 0.6f},
                                 {2.46f, -degrees * 0.4f},
                                 {2.6f, 0}});
  return std::make_shared<AnimatorController>(MakeClip({.tracks = {{"", Channel::EulerZ, tilt}}, .loop = true}));
}

void AddMenuButton(const Widget& column, const Widget& screen) {
  const Widget tile = column.TileButton("FREE", "card_giftcard", style::kGo).OnTap(GoTo(screen));
  tile.Add<Animator>();
  auto& button = tile.Add<ScreenFreestuffButton>();
  button.text = tile.Badge();
  button.images = {tile};
  button.activeController = Wiggling(7);
  // Zero degrees gives a clip that holds the tile upright, so a tile that was stopped in mid-swing
  // doesn't stay crooked.
  button.passiveController = Wiggling(0);
}

}  // namespace

void BuildFreeRewards(MainMenu& menu) {
  const ScreenFrame frame = menu.AddScreen("Free Rewards Screen", "Free rewards");
  auto& screen = frame.Add<ScreenFreestuff>();
  menu.registry.freeStuff = frame;

  frame.Label("One after another, and again every hour.", style::kNote).Margin({40, 0});
  const Widget list = frame.Scroll().WhenEmpty("You have claimed them all. Come back when the timer has run out!");
  // Tiers count from 0 in the order of the catalogue. With no rewards the loop adds nothing and
  // the list is left empty.
  int tier = 0;
  for (const FreeReward& reward : Service<Catalogue>().freeRewards) AddTier(list, tier++, reward);
  screen.timeResetText = frame.footer.Pill("", "schedule", style::kWell).Height(96);
  AddMenuButton(menu.rightButtons, frame);
}

}  // namespace pg
