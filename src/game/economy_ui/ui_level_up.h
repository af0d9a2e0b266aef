#pragma once

#include "engine/core/component.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Text;
}

class UiLevel;

// The row of the level-up screen that announces an item.
class UiReward : public Component {
 public:
  Ref<ui::Text> nameText;
  Ref<ui::Text> typeText;
  Ref<ui::Text> coinsText;
  Ref<Object> skinSpawn;
};

// Shows and pays the reward of the level that the level bar has just reached. The bar waits until it is collected.
class UiLevelUp : public Component {
 public:
  Ref<UiLevel> levelUI;
  Ref<ui::Text> newLevelText;
  Ref<Object> rewardsParent;
  Template skinContainer;  // A wardrobe button.
  // The first text of these four rows is the amount.
  Template rewardCoins;
  Template rewardDiamonds;
  Template rewardCoinBooster;
  Template rewardXpBooster;
  Template rewardSkins;
  Template rewardCampaignLevel;
  Rewards reward;

  void Collect();

 private:
  void OnStart() override;

  void Pay(int level);
  void AddAmountRow(const Template& row, const char* sign, int amount);
  Routine FillItemRow(Ref<UiReward> row);
};

}  // namespace pg
