// The two popups that show an item as a spinning model.

#include "game/economy_ui/screen_shop_skin.h"
#include "scenes/economy/economy.h"
#include "scenes/economy/economy_widgets.h"

namespace pg {
namespace {

CardFrame AddShowcase(PopupSkinPreview& popup) {
  const CardFrame card = PopupCard(popup.Owner(), "");
  popup.nameText = card.title;
  const Widget stage = card.Box("Stage").Height(620).Background({Rgb(0x5ec1ff), Rgb(0xcdeaff), 36});
  AddRays(stage, 620, style::color::kWhite);
  // Items face +Z, away from the view; the spin then carries the front past the player.
  popup.skinSpawn = stage.Model(600).Content().SetLocalEuler({0, 140, 0});
  popup.typeText = stage.Pill("").At(Anchor::kTopLeft, {24, -24});
  return card;
}

void BuildBuyPopup(Object& root) {
  auto& popup = root.Add<ScreenShopBuySkin>();
  const CardFrame card = AddShowcase(popup);
  card.Label("Buy it with coins or with diamonds.");
  const Widget prices = card.Row();
  const Widget coins = AddPriceButton(prices, "Buy with coins", "coin", style::kGo);
  const Widget diamonds = AddPriceButton(prices, "Buy with diamonds", "diamond", style::kSpecial);
  popup.coinsButton = coins.OnTap(popup, &ScreenShopBuySkin::BuyWithCoins);
  popup.diamondButton = diamonds.OnTap(popup, &ScreenShopBuySkin::BuyWithDiamonds);
  popup.coinsText = coins;
  popup.diamondsText = diamonds;
}

}  // namespace

Template SkinPreviewPopup() {
  return {"SkinPreviewPopup", [](Object& root) { AddShowcase(root.Add<PopupSkinPreview>()); }};
}

Template BuySkinPopup() { return {"BuySkinPopup", BuildBuyPopup}; }

}  // namespace pg
