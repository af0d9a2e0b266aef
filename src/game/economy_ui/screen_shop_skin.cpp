/*
 * Fills the entries of the shop's skins tab and handles buying an item. An item's entry shows its
 * icon and name first and the rest when its record has loaded; a header instead shows or hides the
 * entries after it. The chosen record travels through `ScreenShop::currentSkin` to the popup,
 * which takes it on start, charges one currency, unlocks the item and has the shop rebuild its
 * list.
 */
#include "game/economy_ui/screen_shop_skin.h"

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "game/economy_ui/economy_parts.h"
#include "game/economy_ui/screen_shop.h"
#include "game/online/feedback.h"
#include "game/profile/big_manager.h"

namespace pg {

void ScreenShopSkin::OnStart() {
  if (selectionListing) return IsSelection(hideListing);
  if (skin.empty()) return Owner().Destroy();
  StartRoutine(SetInfo());
  if (!unlocked) lockedUntilLevelText->text = std::to_string(levelUnlocked);
}

Routine ScreenShopSkin::SetInfo() {
  ShowIcon(*skinImage, skin);
  nameText->text = ItemName(skin);
  skinInfos = co_await LoadAsset<const Skin>(InfoAddress(skin));
  if (!skinInfos) co_return;
  priceCoinsText->text = std::to_string(skinInfos->priceCoins);
  priceDiamondsText->text = std::to_string(skinInfos->priceDiamonds);
  typeText->text = MemberName(skinInfos->type);
}

void ScreenShopSkin::SetCurrentSkin() { shopScreen->currentSkin = skinInfos; }

SkinPtr ScreenShopSkin::GetCurrentSkin() const { return shopScreen->currentSkin; }

// Collects the entries between this header and the next one, or the end of the list: a header at
// index 4 of 9 children covers 5 to 8. The collection is rebuilt on each call, so it follows
// changes in the list. Siblings behind a header must carry a `ScreenShopSkin`.
void ScreenShopSkin::IsSelection(bool open) {
  hideListing = open;
  selection.clear();
  const Object& list = *Owner().Parent();
  for (int i = Owner().SiblingIndex() + 1; i < list.ChildCount(); ++i) {
    if (list.Child(i).Get<ScreenShopSkin>()->selectionListing) break;
    selection.emplace_back(list.Child(i));
  }
  if (open) {
    ShowSelection();
  } else {
    HideSelection();
  }
  Owner().Child(1).SetActive(!open);
  Owner().Child(2).SetActive(open);
}

void ScreenShopSkin::ShowSelection() {
  for (Object* entry : selection) entry->SetActive(false);
}

void ScreenShopSkin::HideSelection() {
  for (Object* entry : selection) entry->SetActive(true);
}

void ScreenShopSkin::CheckTypeOfSkin() {
  const std::vector<std::string> balls = Service<Assets>().Addresses<Template>(kSkinLabel);
  // Whatever lacks the ball label counts as a hat.
  typeText->text = MemberName(std::ranges::count(balls, skin) > 0 ? SkinType::Ball : SkinType::Hat);
}

void ScreenShopBuySkin::OnStart() {
  shop = FindFirst<ScreenShop>();
  // The record has to be in place before `Setup3DObject` runs, since the prices come from it.
  if (shop) skinInfo = shop->currentSkin;
  PopupSkinPreview::OnStart();
}

void ScreenShopBuySkin::Setup3DObject(Object& model) {
  PopupSkinPreview::Setup3DObject(model);
  SetupInfo();
}

void ScreenShopBuySkin::SetupInfo() {
  coins = skinInfo->priceCoins;
  diamonds = skinInfo->priceDiamonds;
  coinsText->text = std::to_string(coins);
  diamondsText->text = std::to_string(diamonds);
  // A balance equal to the price is enough: 500 coins can buy an item for 500.
  coinsButton->interactable = BigManager::singleton->coins >= coins;
  diamondButton->interactable = BigManager::singleton->diamonds >= diamonds;
  ready = true;
}

// The price and the item are one save.
void ScreenShopBuySkin::BuyWithCoins() {
  // `ready` is set once the prices are known and cleared by the purchase, so a second press
  // charges nothing.
  if (!ready) return;
  const ProfileChange change;
  BigManager::singleton->RemoveCoins(coins);
  CompletePurchase();
}

void ScreenShopBuySkin::BuyWithDiamonds() {
  if (!ready) return;
  const ProfileChange change;
  BigManager::singleton->RemoveDiamonds(diamonds, "skin_purchase_" + skin);
  CompletePurchase();
}

void ScreenShopBuySkin::CompletePurchase() {
  ready = false;
  // Unlocked before `OpenSkins` below, whose rebuilt list leaves out owned items.
  BigManager::singleton->UnlockSkin(skin);
  Service<Audio>().Play("Purchase");
  // The item's row leaves the list, and buying does not put it on.
  feedback::Banner(ItemName(skin) + " is yours: wear it in Skins");
  if (shop && shop->IsLive()) shop->OpenSkins();
  Get<ui::Popup>()->Close();
}

}  // namespace pg
