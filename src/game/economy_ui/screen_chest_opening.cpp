/*
 * Runs the screen of one chest from its preview to its prize. OnEnable picks one of three states:
 * not started, waiting for the timer, or open; each first clears the buttons through HideActions
 * and then shows its own. Starting the timer, a watched advert or the timer's end moves between
 * them, while OpenEarly pays to skip the wait. Every way ends in OpenChest, which rolls the prize,
 * takes a chest with a slot out of the profile and hands over to the opening screen.
 */
#include "game/economy_ui/screen_chest_opening.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/core/save_store.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "game/economy_ui/chest_roll.h"
#include "game/economy_ui/screen_chest_opening_effekt.h"
#include "game/profile/big_manager.h"
#include "game/shell/analytics.h"

namespace pg {
namespace {

constexpr float kDoubleTapSeconds = 0.4f;

BigManager& Profile() { return *BigManager::singleton; }

void ShowFirstAmount(ui::Text& label, const std::vector<int>& amounts) {
  label.Owner().Parent()->SetActive(!amounts.empty());
  if (!amounts.empty()) label.text = std::to_string(amounts.front());
}

int EarlyOpeningPrice(const Chest& chest, std::chrono::duration<double, std::chrono::hours::period> left) {
  return static_cast<int>(std::ceil(chest.unlockPriceDiamonds * left.count() / chest.unlockTimeHours));
}

}  // namespace

void ScreenChestOpening::OnEnable() {
  LogSelectContent("screen_chest");
  preOpenScreen->SetActive(true);
  openingScreen->SetActive(false);
  loadingChestScreen->SetActive(false);
  backButton->SetActive(!freeChest);
  preOpenScreen->Parent()->SetActive(!freeChest);
  ShowChest();

  // Reset before the states below, since SetOpen sets `open` again.
  boughtChest = open = false;
  if (freeChest) {
    chestCam->SetTrigger("NewChest");
    // Returns before Listen: a granted chest has no timer for an advert to shorten.
    return SetOpen();
  }
  if (waiting) {
    SetWaiting();
  } else {
    SetNotStarted();
  }
  advert.Listen([this] { AdvertWatched(); });
}

void ScreenChestOpening::OnDisable() {
  advert.StopListening();
  // ScreenChestButton does not set this flag, so it must be cleared here or the next chest from a
  // slot would count as granted.
  freeChest = false;
}

void ScreenChestOpening::ShowChest() {
  // The screen is reused, and the model of the last chest would otherwise stay beside the new one.
  if (chestObject) chestObject->Destroy();
  titleText->text = currentChest->chestName;
  chestObject = Instantiate(currentChest->chestPrefab, *chestSpawn);
  ShowFirstAmount(*possibleCoinsText, currentChest->coins);
  ShowFirstAmount(*possibleDiamondsText, currentChest->diamonds);

  possibleItemsParent->DestroyChildren();
  for (const std::string& key : currentChest->PromotedItemKeys()) {
    Instantiate(itemsPrefab, *possibleItemsParent).Get<ScreenChestOpeningPossibleItem>()->item = key;
  }
}

void ScreenChestOpening::HideActions() {
  // Every change of state passes here, so the early opening button stays locked for a moment after
  // each.
  sinceActionsChanged.Restart();
  timeLeftText->SetActive(false);
  startOpeningButton->SetActive(false);
  reduceTimeButton->SetActive(false);
  openEarlyButton->SetActive(false);
  openNowButton->SetActive(false);
}

void ScreenChestOpening::SetNotStarted() {
  const bool anotherIsOpening = Profile().currentlyOpeningChest != nullptr;
  HideActions();
  // While another chest's timer runs this one cannot be started, only bought at the full price.
  startOpeningButton->SetActive(!anotherIsOpening);
  openEarlyButton->SetActive(anotherIsOpening);
  SetPrice(currentChest->unlockPriceDiamonds);
}

void ScreenChestOpening::SetOpen() {
  open = true;
  HideActions();
  openNowButton->SetActive(true);
}

// Also called again after an advert, to take over the new end time and price. A timer that has
// already run out leads straight to the open state.
void ScreenChestOpening::SetWaiting() {
  waiting = true;
  CalculateTimeOfOpening();
  if (timeOpening <= Now()) return SetOpen();

  HideActions();
  timeLeftText->SetActive(true);
  openEarlyButton->SetActive(true);
  reduceTimeButton->SetActive(Profile().currentlyOpeningChestAdsWatched < Profile().maxAdsChestTimeReduction);
  // The price is worked out on entering this state, not in every update.
  SetPrice(EarlyOpeningPrice(*currentChest, timeOpening - Now()));
  chestObject->Get<Animator>()->SetBool("Waiting", true);
}

void ScreenChestOpening::CalculateTimeOfOpening() { timeOpening = Profile().currentlyOpeningChestEndTime; }

void ScreenChestOpening::SetPrice(int diamonds) {
  diamondsToUnlock = diamonds;
  diamondsToEarlyOpenText->text = std::to_string(diamonds);
}

void ScreenChestOpening::OnUpdate() {
  // The button appears where a chest slot or the start button was, and the second half of a double tap must not spend
  // diamonds.
  const bool affordable = Profile().diamonds >= diamondsToUnlock;
  openEarlyButton->interactable = affordable && sinceActionsChanged.Seconds() > kDoubleTapSeconds;
  // Grey stands for too few diamonds only; during the short lock the button keeps its normal look.
  openEarlyButton->greyWhenDisabled = !affordable;
  if (!waiting || open) return;
  if (timeOpening <= Now()) return SetOpen();
  const std::chrono::hh_mm_ss left(timeOpening - Now());
  timeLeftText->text =
      fmt::format("{}h {}m {}s", left.hours().count() % 24, left.minutes().count(), left.seconds().count());
}

void ScreenChestOpening::StartOpenChest() {
  if (Profile().StartOpeningChest(currentChest, slot)) return SetWaiting();
  LogInfo("Can't open chest");
}

void ScreenChestOpening::ReduceWaitTime() { AdvertOffer::Show(); }

void ScreenChestOpening::AdvertWatched() {
  // Advert outcomes reach the whole app, and one may also arrive when this chest is not waiting or
  // already open; it must not shorten anything then.
  if (!waiting || open) return;
  Profile().WatchedAdChestTimeReduction(currentChest);
  SetWaiting();
}

// The diamonds, the chest and its prize change in one save.
void ScreenChestOpening::OpenEarly() {
  // `open` keeps a second call from charging again.
  if (open || Profile().diamonds < diamondsToUnlock) return;
  // Lives until the function returns, so it also spans the roll and the removal of the chest
  // within OpenChest.
  const ProfileChange change;
  Profile().RemoveDiamonds(diamondsToUnlock, "chest_earlyUnlock");
  // Set before OpenChest, because OpenChestAnimatioin decides by `boughtChest` whether to clear
  // the timer.
  boughtChest = open = true;
  HideActions();
  OpenChest();
}

void ScreenChestOpening::OpenChest() {
  // Once this part is off the chest has been rolled, so a repeated tap does nothing. Its own
  // switch is tested, not that of its parent, which is hidden separately for a granted chest.
  if (!preOpenScreen->IsActiveSelf()) return;
  preOpenScreen->SetActive(false);
  loadingChestScreen->SetActive(true);
  CalculateWin();
  LogSelectContent("chest_open", currentChest->chestName);
}

// A chest holds its items' records, so the roll is settled within the tap: diamonds paid for it cannot be lost by
// leaving the screen halfway.
void ScreenChestOpening::CalculateWin() {
  chestWin = RollKindAndAmount(*currentChest, Service<Random>());
  GetSkinWin();
}

void ScreenChestOpening::GetSkinWin() {
  // Needs the result of RollKindAndAmount: a skin win is still without its item, while other wins
  // may gain one.
  chestWin = RollItem(chestWin, *currentChest, Service<Random>());
  OpenChestAnimatioin();
}

void ScreenChestOpening::OpenChestAnimatioin() {
  // The prize and its chest are handed over before OwePrize is called and before the screen is
  // switched on.
  openingScreen->winItem = chestWin;
  openingScreen->currentChest = currentChest;
  if (!freeChest) {
    // The prize is owed in the save that takes the chest from its slot, so that a restart pays it once.
    const ProfileChange change;
    BigManager& profile = Profile();
    openingScreen->OwePrize();
    profile.RemoveChest(profile.SlotOf(currentChest, slot));
    // A chest bought while another one's timer runs must leave that timer alone: `waiting` is
    // false and `boughtChest` true. In the other cases the timer belongs to this chest and ends
    // with it.
    if (waiting || !boughtChest) profile.RemoveCurrentChest();
  }
  loadingChestScreen->SetActive(false);
  openingScreen->SetActive(true);
}

void ScreenChestOpeningPossibleItem::OnStart() {
  ShowIcon(*itemImage, item);
  // The badge stays hidden until the record has loaded, and for good if there is none.
  itemType->SetActive(false);
  LoadAsset<const Skin>(InfoAddress(item)).Then(*this, [this](const SkinPtr& record) {
    if (!record) return;
    ShowRank(*itemType, record->rank);
    if (record->type == SkinType::Ball) itemImage->Owner().SetLocalScale(0.94f);
  });
}

}  // namespace pg
