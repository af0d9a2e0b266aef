#pragma once

#include "engine/core/component.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Picture;
class Rect;
class Text;
}  // namespace ui

// The shop: chest offers and ways to earn on one tab, the items that the player's level makes available on the other.
class ScreenShop : public Component {
 public:
  // An item that a level's reward names.
  struct Offer {
    std::string skin;
    int level = 0;
  };

  std::vector<Offer> skinsUnlocked;
  std::vector<Offer> skinsLocked;
  SkinPtr currentSkin;  // Chosen for the purchase popup.

  Ref<Object> activeItems, passiveItems, activeSkins, passiveSkins;  // The looks of the two tab buttons.
  Ref<Object> scrollRectItems, scrollRectSkins;
  Ref<Object> scrollObject;  // Carries a `ScrollToCenter`.
  Ref<ui::Rect> coinsSection, diamondsSection;
  Ref<Object> newSkinsObject;  // A badge.
  Ref<Object> parentListings;
  Template listingSkin;
  Template listingSkinLocked;
  Template listingsSection;

  void OpenItems();
  void OpenSkins();
  void OpenCourses() { parentListings->DestroyChildren(); }
  void ScrollToCoins() { SnapTo(*coinsSection); }
  void ScrollToDiamonds() { SnapTo(*diamondsSection); }
  void SnapTo(ui::Rect& target);

 private:
  void OnEnable() override;

  void ShowTab(bool skins);
  void GetLevelUnlocked();
  void GetShopSkins();
  void SpawnShopListingSkin(const Offer& offer, bool unlocked);
  void SpawnSelection(bool open);
};

// Counts the level-ups since the skins tab was last opened.
class ScreenShopButton : public Component {
 public:
  Ref<ui::Text> numberText;  // Its parent is the badge.

 private:
  void OnUpdate() override;
};

// The offer of one chest, with a card that keeps flipping between its featured items.
class ScreenShopChest : public Component {
 public:
  ChestPtr chest;
  Ref<ui::Text> chestPriceText;
  Ref<ui::Picture> ball;  // The card; its first child is the rank's badge.
  float timeToTurn = 0;   // Seconds per quarter turn.
  std::vector<ImagePtr> images;
  std::vector<skinRank> rank;  // Aligned with `images`.
  int currentImage = 0;

  void PurchaseChest();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowImage(int index, float facing);
  void ScheduleFlip();
  // Half a turn on from `facing`, and then the next.
  void RotateStart(float facing);
  void SwitchImage(float facing);
};

}  // namespace pg
