/*
 * Plays a reel that ends on a prize already decided in `winItem`. Showing it fills the other slots
 * with random wins, then one routine loads the icons, waits for the chest's lid, scrolls the strip
 * and celebrates the winning slot. The lid reports back through `ScreenChestChestobject`, which
 * sets the flag the routine waits on. The prize is recorded in the profile as owed and paid from
 * there, so hiding the reel in between still pays it.
 */
#include "game/economy_ui/screen_chest_opening_effekt.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/core/save_store.h"
#include "engine/render/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "game/economy_ui/chest_roll.h"
#include "game/economy_ui/screen_chest_opening.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

constexpr float kScrollSeconds = 6;
constexpr float kDoubleSeconds = 1.5f;

void Pulse(Object& object, float scale) { TweenScale(object, scale, 0.45f).PingPong(); }

void Settle(Object& object, float scale) {
  // Cancelling comes first, because a pulse still running would write over the scale.
  CancelTweens(object);
  object.SetLocalScale(scale);
}

}  // namespace

// Reads `thisWin` and `skinIcon` as they are at this moment, so `FillSlots` sets both before it
// activates the slot. Without a win only the resting look is restored.
void ScreenChestOpeningEffektItem::OnEnable() {
  ResetItem();
  itemPlaceholder->color = Color(1);
  itemDouble->SetActive(false);
  itemDoubleDiamonds->SetActive(false);
  if (!thisWin) return;

  itemPlaceholder->SetActive(thisWin->type == winType::skin);
  coinsPlaceholder->SetActive(thisWin->type == winType::coins);
  diamondsPlaceholder->SetActive(thisWin->type == winType::diamonds);
  amountText->SetActive(thisWin->type != winType::skin);
  amountText->text = std::to_string(thisWin->amount);
  itemPlaceholder->image = skinIcon;
}

void ScreenChestOpeningEffektItem::WinningItem() {
  particles->SetActive(true);
  if (thisWin->type == winType::skin) return Pulse(itemPlaceholder->Owner(), 1.23f);
  Pulse(amountText->Owner(), 1.3f);
  if (thisWin->type == winType::coins) Pulse(*coinsPlaceholder, 0.6f);
  if (thisWin->type == winType::diamonds) Pulse(*diamondsPlaceholder, 0.61f);
}

void ScreenChestOpeningEffektItem::DoubleItem() { StartRoutine(ShowDouble()); }

Routine ScreenChestOpeningEffektItem::ShowDouble() {
  itemPlaceholder->color = {0.5f, 0.5f, 0.5f, 1};
  itemDouble->SetActive(true);
  co_await Wait(kDoubleSeconds);
  itemDouble->SetActive(false);
  itemDoubleDiamonds->SetActive(true);
}

void ScreenChestOpeningEffektItem::ResetItem() {
  particles->SetActive(false);
  Settle(itemPlaceholder->Owner(), sizeItem);
  Settle(*coinsPlaceholder, sizeCoins);
  Settle(*diamondsPlaceholder, sizeDiamonds);
  Settle(amountText->Owner(), sizeAmount);
}

void ScreenChestOpeningEffekt::OnEnable() {
  openAnimationReady = false;
  collectButton->SetActive(false);
  itemParent->SetLocalPosition({0, startingPositionY, 0});
  // The slots must be inactive here, so that activating them in `FillSlots` runs their `OnEnable`
  // with the new win.
  for (Object* slot : itemParent->Children()) slot->SetActive(false);
  MakeFakeWins();
  StartRoutine(FillSlots());
}

void ScreenChestOpeningEffekt::OnDisable() {
  CancelTweens(*itemParent);
  // Covers a reel that is hidden between owing and paying. The profile can be gone already, hence
  // the test.
  if (BigManager* profile = BigManager::singleton) profile->PayOwedPrize(Owner().Position());
}

// Looks at the profile as it is now, so it has to be asked before the prize is paid: a newly won
// skin would count as owned afterwards.
bool ScreenChestOpeningEffekt::WinsOwnedItem() const {
  return winItem.type == winType::skin && BigManager::singleton->OwnsSkin(winItem.skin);
}

void ScreenChestOpeningEffekt::OwePrize() {
  BigManager::singleton->OwePrize(WinsOwnedItem() ? CompensationOf(*currentChest) : winItem);
}

void ScreenChestOpeningEffekt::MakeFakeWins() {
  Random& random = Service<Random>();
  const Chest& chest = *currentChest;
  const std::vector<std::string> keys = chest.ItemKeys();
  // One empty list is enough to make every fake an item, since `Pick` could otherwise be left to
  // choose from nothing.
  const bool onlyItems = chest.coins.empty() || chest.diamonds.empty();
  const auto draw = [&]() -> Win {
    const auto kind = onlyItems ? winType::skin : static_cast<winType>(random.Int(0, 3));
    if (kind != winType::skin) return {kind, random.Pick(kind == winType::coins ? chest.coins : chest.diamonds)};
    return keys.empty() ? CompensationOf(chest) : Win{kind, 0, random.Pick(keys)};
  };
  fakeWins.resize(itemParent->ChildCount());
  std::ranges::generate(fakeWins, draw);
}

Routine ScreenChestOpeningEffekt::FillSlots() {
  for (int i = 0; i < itemParent->ChildCount(); ++i) {
    auto& slot = *itemParent->Child(i).Get<ScreenChestOpeningEffektItem>();
    // `fakeWins` has an entry for each child, so `i` fits; the entry at the winning slot is drawn
    // but not shown.
    slot.thisWin = &slot == winItemObject ? winItem : fakeWins[i];
    if (slot.thisWin->type == winType::skin) {
      slot.skinIcon = co_await LoadAsset<const Image>(IconAddress(slot.thisWin->skin));
    }
    slot.SetActive(true);
  }
  co_await Reveal();
}

Routine ScreenChestOpeningEffekt::Reveal() {
  BigManager& profile = *BigManager::singleton;
  // The link must stand before the trigger: `Open` does nothing without it, and the wait below
  // would never end.
  mainScript->chestObject->Get<ScreenChestChestobject>()->scoe = this;
  mainScript->chestObject->Get<Animator>()->SetTrigger("Open");
  co_await WaitUntil([this] { return openAnimationReady; });

  openAnimationReady = false;
  TweenMoveLocalY(*itemParent, endY, kScrollSeconds).Eased(Ease::OutExpo);
  if (mainScript->freeChest) {
    // The owed prize and the used free chest go into one save, so that neither is stored without
    // the other.
    const ProfileChange change;
    OwePrize();
    profile.DeleteFreeChest();
  }
  co_await Wait(kScrollSeconds);

  winItemObject->WinningItem();
  const Vec3 spawnpoint = winItemObject->Owner().Position();
  if (WinsOwnedItem()) {
    const int compensation = currentChest->skinDoubleDiamondsCompensation;
    winItemObject->itemDoubleDiamonds->GetInChildren<ui::Text>()->text = fmt::format("+{}", compensation);
    winItemObject->DoubleItem();
    co_await Wait(kDoubleSeconds);
    profile.PayOwedPrize(spawnpoint);
  } else {
    profile.PayOwedPrize(spawnpoint);
    co_await Wait(1);
  }
  collectButton->SetActive(true);
}

}  // namespace pg
