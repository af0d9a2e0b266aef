/*
 * Presents one level's reward on an overlay that UiLevel::LevelUp creates. The reward is paid as
 * the screen starts, so Collect only closes it and releases the waiting bar. Rows are built from
 * templates for the parts that the reward contains, and the item row gets its price and type
 * later, once its asset has loaded.
 */
#include "game/economy_ui/ui_level_up.h"

#include "engine/core/assets.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "game/economy_ui/economy_parts.h"
#include "game/economy_ui/screen_skins.h"
#include "game/economy_ui/ui_level.h"
#include "game/play/ui_match_events.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {

void UiLevelUp::OnStart() {
  const int level = levelUI->currentLevel;
  newLevelText->text = std::to_string(level);
  reward = BigManager::singleton->levelRewards.at(level);
  // Needs reward to be filled already, because Pay passes its diamonds on to the match.
  Pay(level);

  rewardsParent->DestroyChildren();
  AddAmountRow(rewardCoins, "", reward.coins);
  AddAmountRow(rewardDiamonds, "+", reward.diamonds);
  AddAmountRow(rewardCoinBooster, "+", reward.coinBooster);
  AddAmountRow(rewardXpBooster, "+", reward.xpBooster);
  if (!reward.skins.empty()) StartRoutine(FillItemRow(Instantiate(rewardSkins, *rewardsParent).Get<UiReward>()));
  if (!reward.campaignLevel.empty()) Instantiate(rewardCampaignLevel, *rewardsParent);
}

void UiLevelUp::Pay(int level) {
  UiMatchEvents* me = FindFirst<UiMatchEvents>();
  const ScreenManager* screens = ScreenManager::singleton;
  // Falls back from the running match to the screens, and to the origin when there is neither.
  const Vec3 spawnpoint = me ? me->RewardPosition() : screens ? screens->BonusSpawnPosition() : Vec3(0);
  if (BigManager::singleton->PayLevelReward(level, spawnpoint) && me) me->AddDiamondsReward(reward.diamonds);
}

void UiLevelUp::AddAmountRow(const Template& row, const char* sign, int amount) {
  // An amount of zero or less gets no row.
  if (amount > 0) Instantiate(row, *rewardsParent).GetInChildren<ui::Text>()->text = sign + std::to_string(amount);
}

Routine UiLevelUp::FillItemRow(Ref<UiReward> row) {
  const Object& preview = Instantiate(skinContainer, *row->skinSpawn);
  ShowIcon(*preview.Get<screenSkinsHatButton>()->iconImage, reward.skins);
  // Without its button the preview is only a picture and cannot be pressed.
  preview.Get<ui::Button>()->Remove();
  row->nameText->text = ItemName(reward.skins);

  const SkinPtr item = co_await LoadAsset<const Skin>(InfoAddress(reward.skins));
  // If the load fails, the row keeps its icon and name, and the price and type texts stay as the
  // template has them.
  if (!item) co_return;
  row->coinsText->text = std::to_string(item->priceCoins);
  row->typeText->text = MemberName(item->type);
}

void UiLevelUp::Collect() {
  // A second press during the half second changes nothing.
  if (IsCallPending("Close")) return;
  CallAfter("Close", 0.5f, [this] {
    // Wakes CountExperience, which otherwise keeps waiting. The bar may be gone by now, hence the
    // check.
    if (levelUI) levelUI->collected = true;
    Owner().Destroy();
  });
}

}  // namespace pg
