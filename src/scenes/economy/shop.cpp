/*
 * Builds the shop screen of the main menu and hands its widgets to the components that run it.
 * BuildShop lays out the page and the tab strip, then fills a tab with chest offers and currency
 * sections at once, while the item tab gets just a column and the templates for its listings.
 * ScreenShop is the meeting point: the builders store scroll areas, sections and templates in its
 * fields. The menu's mode buttons, canvas and tab bar must exist before BuildShop runs, because it
 * reads them while building.
 */
#include <fmt/format.h>

#include "engine/core/assets.h"
#include "game/economy_ui/screen_shop.h"
#include "game/economy_ui/screen_shop_skin.h"
#include "game/shell/screen_manager.h"
#include "game/shell/scroll_to_center.h"
#include "scenes/economy/economy.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/menu/main_menu.h"

namespace pg {
namespace {

// The two panels are the selected and the unselected look of one tab, returned through the
// references so that the shop can switch between them. The face is added after both, to lie over
// whichever is shown.
Widget AddTab(const Widget& strip, const char* label, const char* icon, Ref<Object>& active, Ref<Object>& passive) {
  const Widget tab = strip.Box(fmt::format("{} Tab", label)).Height(108);
  active = tab.Panel(style::kInfo);
  passive = tab.Panel(style::Flat(ui::kClear));
  const Widget face = tab.Row(14).Margin({0, 0, 0, 8});
  face.Icon(icon, 54);
  face.Label(label, style::kTitle).FontSize(46);
  return tab;
}

void AddChestOffer(const Widget& list, const ChestPtr& chest) {
  const Widget card = list.Row(20).Height(300).Background(style::kDarkCard).Padding({16, 0, 32, 0});
  auto& offer = card.Add<ScreenShopChest>();
  offer.chest = chest;
  offer.timeToTurn = 0.9f;

  const Widget stage = card.Box("Stage").Size(280);
  AddRays(stage, 290, WithAlpha(style::color::kWhite, 0.4f));
  stage.Picture(IconOf(chest->name));

  const Widget words = card.Column(18).Grow();
  words.Label(chest->chestName + " Chest", style::kTitle).FontSize(56);
  const Widget buy = AddPriceButton(words, "Buy " + chest->chestName, "diamond", style::kGo).Size(310, 116);
  offer.chestPriceText = buy.OnTap(offer, &ScreenShopChest::PurchaseChest);

  // The chain ends on the picture and not on the tile behind it, so `ball` refers to the picture
  // and the rank badge is attached to it too.
  const Widget flip = card.Box("Featured").Size(220, 236).Background(kItemTile).Picture().Margin({16, 8, 16, 28});
  offer.ball = flip;
  AddRankBadge(flip).Hidden();
}

// Nothing is sold for money: a currency's section tells how it is earned and leads there.
Widget AddEarningSection(const Widget& list, const char* currency, const char* how, const char* mode,
                         Widget modeButton) {
  const Widget card = list.Card(style::kDarkCard).Named(fmt::format("{} Section", currency));
  const Widget top = card.Row();
  top.Picture(IconOf(currency)).Size(250);
  const Widget words = top.Column(6).Grow();
  words.Label(fmt::format("Earn {}", currency), style::kTitle).FontSize(56).Left();
  words.Label(how).FontSize(36).Left();

  const Widget ways = card.Row();
  ways.Button("Free rewards", style::kGo, "card_giftcard").Height(112).OnTap([] {
    ScreenManager::ShowScreen(*ScreenManager::singleton->freeStuff);
  });
  // The callback holds its own copy of the mode button and presses it after GoHome has left the
  // shop, so the round starts by the same path as a tap on that button. GetOrAdd makes sure there
  // is a button component to press.
  ways.Button(mode, style::kInfo, "play_arrow").Height(112).OnTap([modeButton] {
    GoHome();
    modeButton.Owner().GetOrAdd<ui::Button>().Press();
  });
  return card;
}

void AddItemsTab(const Widget& page, ScreenShop& shop, const MainMenu& menu) {
  const Widget list = page.Scroll();
  list.Add<ScrollToCenter>();
  shop.scrollRectItems = shop.scrollObject = list;
  // The chests are looked up once, while the shop is built, so a chest that is registered
  // afterwards gets no offer until the shop is built again.
  for (const ChestPtr& chest : Service<Assets>().FindAll<const Chest>(kChestLabel)) AddChestOffer(list, chest);
  shop.coinsSection = AddEarningSection(
      list, "Coins", "Every round that you finish pays coins, and a classic round costs nothing to play.",
      "Play a round", menu.classic);
  shop.diamondsSection = AddEarningSection(
      list, "Diamonds", "New levels, chests and a good place in the Royale or the season pay diamonds.", "Race Royale",
      menu.royale);
}

// Gives the row, for the caller to end with a button or a lock.
Widget MakeListing(Object& root) {
  // The component goes on the root and not on the row's parts, so that the two builders below can
  // fetch it from there after this call.
  const Widget row = Widget(root).AsRow().Height(204).Background(style::kDarkCard).Padding({24, 0, 32, 0});
  auto& listing = root.Add<ScreenShopSkin>();
  const Widget frame = row.Box("Frame").Size(164).Background(kItemTile);
  listing.skinImage = frame.Picture().Margin({10, 4, 10, 20});
  listing.typeText = AddTag(frame, style::color::kInk);
  const Widget words = row.Column(10).Grow();
  listing.nameText = words.Label("", style::kTitle).FontSize(54).Left().OneLine();
  const Widget prices = words.Row(16).AlignChildren(Anchor::kLeft);
  listing.priceCoinsText = prices.Amount("coin", "");
  prices.Label("or", style::kNote);
  listing.priceDiamondsText = prices.Amount("diamond", "");
  return row;
}

void BuildListing(Object& root) {
  // MakeListing has to run first, since it adds the ScreenShopSkin that the next line
  // dereferences. The handler that makes this skin the current one is attached ahead of the popup
  // that sells it.
  const Widget buy = MakeListing(root).Button("Buy").Size(240, 116);
  buy.OnTap(*root.Get<ScreenShopSkin>(), &ScreenShopSkin::SetCurrentSkin).Opens(BuySkinPopup());
}

// A locked listing gets no tap handler. The word and the number are separate labels, so that
// setting the level leaves the word alone.
void BuildLockedListing(Object& root) {
  const Widget lock = MakeListing(root).Row(8).Size(250, 96).Background(style::kWell);
  lock.Icon("lock", 44);
  lock.Label("Level").FontSize(38);
  root.Get<ScreenShopSkin>()->lockedUntilLevelText = lock.Label().FontSize(38);
}

void BuildHeader(Object& root) {
  const Widget row = Widget(root).AsRow().Height(116).Background(style::kNavy).Padding({36, 0, 28, 8});
  auto& header = root.Add<ScreenShopSkin>();
  row.Label("At higher levels").Grow().Left();
  row.Icon("expand_less");
  row.Icon("expand_more");
  // `hideListing` is read at each tap and not when the row is built, so the call is given the
  // opposite of the state at that moment.
  row.OnTap(header, [&header] { header.IsSelection(!header.hideListing); });
}

void AddSkinsTab(const Widget& page, ScreenShop& shop) {
  const Widget list = page.Scroll();
  list.Label("Each new level adds an item. Chests can hold more.", style::kNote);
  shop.scrollRectSkins = list;
  shop.parentListings = list.Column().Named("Listings");
  shop.listingSkin = {"Listing", BuildListing};
  shop.listingSkinLocked = {"Locked Listing", BuildLockedListing};
  shop.listingsSection = {"Section", BuildHeader};
}

}  // namespace

void BuildShop(MainMenu& menu) {
  const Widget screen = menu.AddBareScreen("Shop Screen", MenuTab::kShop);
  auto& shop = screen.Add<ScreenShop>();
  menu.registry.shopScreen = screen;
  screen.Backdrop();
  const Widget page = screen.Column(12).Height(kFill).Padding({20, style::kTopBarHeight + 10, 20, 0});

  const Widget tabs = page.Row(0).Margin({16, 0}).Background(style::Flat(Rgb(0x111e40), 46)).Padding(8);
  AddTab(tabs, "Chests", "redeem", shop.activeItems, shop.passiveItems)
      .OnTap(shop, &ScreenShop::OpenItems)
      .OnTap(shop, &ScreenShop::OpenCourses);  // The other tab builds its listings anew when it opens.
  const Widget skins = AddTab(tabs, "Balls & hats", "checkroom", shop.activeSkins, shop.passiveSkins);
  shop.newSkinsObject = skins.OnTap(shop, &ScreenShop::OpenSkins).Badge();
  AddItemsTab(page, shop, menu);
  AddSkinsTab(page, shop);

  // The path has to match the object names in the tab bar, as the result is dereferenced at once.
  // The badge starts hidden and serves as the number text of ScreenShopButton.
  const Widget shopButton(*menu.canvas.Owner().FindChild("Tab Bar/Shop"));
  shopButton.Add<ScreenShopButton>().numberText = shopButton.Badge().At(Anchor::kTop, {64, -6}).Hidden();
}

}  // namespace pg
