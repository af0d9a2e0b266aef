/*
 * Builds the level-up screen as a template, so the widgets are made when the template is built.
 * BuildLevelUp puts a UiLevelUp on the root and fills its fields with the level text, an empty
 * column for the rewards and a template for each kind of reward. No reward row is added here:
 * UiLevelUp receives the column and the templates together. Labels created with an empty text are
 * places for values that are set later.
 */
#include "engine/audio/audio.h"
#include "game/economy_ui/ui_level_up.h"
#include "game/shell/ui_effects.h"
#include "scenes/economy/economy.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/economy/level_bar.h"
#include "scenes/kit/back_button.h"

namespace pg {
namespace {

constexpr int kSortOrder = 120;  // Over popups: the inbox can raise a level.

// The lambda copies the two pointers and not their characters, so both strings must outlive the
// template; the calls below pass literals.
Template AmountRow(const char* icon, const char* name) {
  return {name, [=](Object& root) {
            const Widget row = Widget(root).AsListRow(116);
            row.Icon(icon, 80).Margin({35, 0});
            row.Label("", style::kHeading);
            row.Label(name).Grow().Left();
          }};
}

void BuildItemRow(Object& root) {
  const Widget row = Widget(root).AsListRow(190);
  auto& reward = root.Add<UiReward>();
  const Widget stand = row.Box("Preview").Size(150);
  // The model's box of 216 is shrunk to 0.7, about 151 across, and so fits the preview box of 150.
  reward.skinSpawn = stand.Box().Size(216).At(Anchor::kCenter).Owner().SetLocalScale(0.7f);
  const Widget words = row.Column(0).Grow();
  reward.nameText = words.Label("", style::kHeading).Left().OneLine();
  const Widget note = words.Row(10).AlignChildren(Anchor::kLeft);
  note.Label("New", style::kNote);
  reward.typeText = note.Label("", style::kNote);
  note.Label("in the shop", style::kNote);
  reward.coinsText = row.Amount("coin", "");
}

void BuildCampaignRow(Object& root) {
  const Widget row = Widget(root).AsListRow(116);
  row.Icon("star", 88).Tint(style::color::kMain).Margin({31, 0});
  row.Label("More of the campaign").Grow().Left();
}

void BuildLevelUp(Object& root) {
  MakeCanvas(root, kSortOrder);
  const CardFrame card(root, "Level up!", style::kMain);
  card.card.Owner().Parent()->Add<UiEffectScaleUp>();
  auto& screen = root.Add<UiLevelUp>();

  const Widget stage = card.Box("Stage").Height(330);
  AddRays(stage, 520, style::color::kGold);
  AddSparkles(stage, 320);
  screen.newLevelText = AddLevelBadge(stage, 240);
  screen.rewardsParent = card.Column(14).Named("Rewards");
  WithBackKey(card.below.Button("COLLECT")).OnTap(screen, &UiLevelUp::Collect);

  screen.skinContainer = WardrobeButton(skinRank::common);
  screen.rewardCoins = AmountRow("coin", "Coins");
  screen.rewardDiamonds = AmountRow("diamond", "Diamonds");
  screen.rewardCoinBooster = AmountRow("trending_up", "Coin booster");
  screen.rewardXpBooster = AmountRow("bolt", "XP booster");
  screen.rewardSkins = {"Item", BuildItemRow};
  screen.rewardCampaignLevel = {"Campaign Level", BuildCampaignRow};
  Service<Audio>().Play("Level Up");
}

}  // namespace

Template LevelUpTemplate() { return {"LevelUp", BuildLevelUp}; }

}  // namespace pg
