#pragma once

#include <optional>

#include "engine/core/component.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Picture;
class Text;
}  // namespace ui

class ScreenChestOpening;

// One slot of the reel.
class ScreenChestOpeningEffektItem : public Component {
 public:
  static constexpr float sizeItem = 1;  // The scales at rest.
  static constexpr float sizeCoins = 0.479997f;
  static constexpr float sizeDiamonds = 0.4726124f;
  static constexpr float sizeAmount = 0.9969169f;

  std::optional<Win> thisWin;
  ImagePtr skinIcon;

  Ref<ui::Picture> itemPlaceholder;
  Ref<Object> coinsPlaceholder;
  Ref<Object> diamondsPlaceholder;
  Ref<ui::Text> amountText;
  Ref<Object> particles;
  Ref<Object> itemDouble;          // Says that the item is owned already.
  Ref<Object> itemDoubleDiamonds;  // Its text is the compensation.

  void WinningItem();
  void DoubleItem();
  void ResetItem();

 private:
  void OnEnable() override;
  void OnDisable() override { ResetItem(); }

  Routine ShowDouble();
};

// The reel that reveals a chest's prize. It runs each time it is shown, and pays once however it ends.
class ScreenChestOpeningEffekt : public Component {
 public:
  Ref<ScreenChestOpening> mainScript;
  ChestPtr currentChest;
  Win winItem;

  Ref<Object> itemParent;  // Its children are the slots.
  Ref<ScreenChestOpeningEffektItem> winItemObject;
  Ref<Object> collectButton;
  float startingPositionY = 0;
  float endY = 0;

  std::vector<Win> fakeWins;
  bool openAnimationReady = false;

  // For the moment at which the chest is used up.
  void OwePrize();

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool WinsOwnedItem() const;
  void MakeFakeWins();
  Routine FillSlots();
  Routine Reveal();
};

// On the root of a chest's model.
class ScreenChestChestobject : public Component {
 public:
  Ref<ScreenChestOpeningEffekt> scoe;

  // The lid is open.
  void Open() {
    if (scoe) scoe->openAnimationReady = true;
  }
};

}  // namespace pg
