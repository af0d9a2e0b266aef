#pragma once

#include "game/economy_ui/popup_skin_preview.h"

namespace pg {

namespace ui {
class Button;
class Picture;
}  // namespace ui

class ScreenShop;

// One entry of the shop's skins tab: an item, or a header that folds away the items after it.
class ScreenShopSkin : public Component {
 public:
  Ref<ScreenShop> shopScreen;

  std::string skin;
  bool unlocked = false;
  int levelUnlocked = 0;
  SkinPtr skinInfos;
  Ref<ui::Picture> skinImage;
  Ref<ui::Text> nameText;
  Ref<ui::Text> typeText;
  Ref<ui::Text> priceCoinsText;
  Ref<ui::Text> priceDiamondsText;
  Ref<ui::Text> lockedUntilLevelText;

  // A header's second and third children are its marker while the items show, and while they do not.
  bool selectionListing = false;
  bool hideListing = false;
  std::vector<Ref<Object>> selection;

  // Chooses this item for the purchase popup.
  void SetCurrentSkin();
  SkinPtr GetCurrentSkin() const;

  // These three speak of the fold, which covers the items while it is open.
  void IsSelection(bool open);
  void ShowSelection();
  void HideSelection();

  // Tells ball from hat by the asset labels instead of the item's record.
  void CheckTypeOfSkin();

 private:
  void OnStart() override;
  Routine SetInfo();
};

// The purchase popup: the preview with a button for each currency.
class ScreenShopBuySkin : public PopupSkinPreview {
 public:
  Ref<ui::Button> coinsButton;
  Ref<ui::Button> diamondButton;
  Ref<ui::Text> coinsText;
  Ref<ui::Text> diamondsText;
  int coins = 0;
  int diamonds = 0;
  bool ready = false;

  void BuyWithCoins();
  void BuyWithDiamonds();

 private:
  void OnStart() override;
  void Setup3DObject(Object& model) override;

  void SetupInfo();
  void CompletePurchase();

  Ref<ScreenShop> shop;
};

}  // namespace pg
