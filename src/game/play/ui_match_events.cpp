/*
 * Shows what a finished match has earned and pays it once. The start launches a routine that
 * settles the amounts, lists the events, adds the reward displays and then pays. Settling fixes
 * the figures and paying credits them, and each has its own flag, so leaving early, quitting or
 * destroying the screen can go through the same `RewardPlayer` without paying twice.
 */
#include "game/play/ui_match_events.h"

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/render/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/scene_transition.h"
#include "engine/ui/text.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

constexpr float kRowPause = 0.25f;

}  // namespace

void UiMatchEvents::OnStart() {
  matchEventsParent->DestroyChildren();
  rewardsParent->DestroyChildren();
  StartRoutine(SetMatchEvents());
}

// Takes what the match has owed, or works it out and owes it now, within one call, so that it can also be done on the
// way out.
void UiMatchEvents::Settle() {
  if (std::exchange(settled, true)) return;
  if (!settlement) settlement = MatchSettlement::Owe(matchEventsNames);
  events = settlement->events;
  coinReward = settlement->coins;
  xpReward = settlement->xp;
  wonChest = settlement->wonChest;
  chestKept = settlement->chestKept;
}

Routine UiMatchEvents::SetMatchEvents() {
  // Comes before the first wait, so the amounts are fixed even if the routine is cut short.
  Settle();
  co_await Wait(0.1f);
  co_await ListEvents();
  if (coinReward > 0) coinRewardObj = AddAmount(coinDisplay, coinReward);
  if (xpReward > 0) AddAmount(xpDisplay, xpReward);
  if (wonChest) co_await ShowWonChest();
  co_await Wait(kRowPause);

  userInfoObject->SetActive(true);
  co_await Wait(0.5f);
  RewardPlayer();
}

// Makes one row per distinct event, at its first occurrence: for A, B, A the rows are A with 2 and
// B with 1.
Routine UiMatchEvents::ListEvents() {
  for (auto event = events.begin(); event != events.end(); ++event) {
    if (std::find(events.begin(), event, *event) != event) continue;
    auto& row = *Instantiate(listingTemplate, *matchEventsParent).Get<UiMatchEventsListing>();
    row.match = *event;
    row.matchAmount = static_cast<int>(std::ranges::count(events, *event));
    co_await Wait(kRowPause);
  }
}

Object& UiMatchEvents::AddAmount(const Template& display, int amount) {
  Object& shown = Instantiate(display, *rewardsParent);
  shown.GetInChildren<ui::Text>()->text = std::to_string(amount);
  return shown;
}

Routine UiMatchEvents::ShowWonChest() {
  const ImagePtr icon = co_await LoadAsset<const Image>(IconAddress(wonChest->name));
  const auto& display = *Instantiate(chestDisplay, *rewardsParent).Get<UiMatchEventsChest>();
  display.image->image = icon;
  display.nameText->text = wonChest->chestName;
  display.nameText->SetActive(chestKept);
  display.noRoom->SetActive(!chestKept);
}

// Keeps one display for the running sum: 5 and then 3 replace the 5 with an 8. Zero or less
// changes nothing.
void UiMatchEvents::AddDiamondsReward(int diamonds) {
  if (diamonds <= 0) return;
  diamondsReward += diamonds;
  if (diamondRewardObj) diamondRewardObj->Destroy();
  diamondRewardObj = AddAmount(diamondDisplay, diamondsReward);
}

void UiMatchEvents::RewardPlayer() {
  BigManager* profile = BigManager::singleton;
  // The profile is asked for first: without one, `rewarded` stays false and a later call can still
  // pay.
  if (!profile || std::exchange(rewarded, true)) return;
  Settle();
  const ProfileChange change;
  profile->PayOwedMatchRewards(RewardPosition());
  profile->PayOwedCampaignResult();
}

void UiMatchEvents::FinishMatch() {
  RewardPlayer();
  Get<ui::SceneTransition>()->PerformTransition();
}

void UiMatchEventsListing::OnStart() {
  matchNameText->text = match->EventName();
  // These are the amounts for one occurrence; the row does not multiply them by `matchAmount`.
  xpText->text = std::to_string(match->rewardXP);
  coinsText->text = std::to_string(match->rewardCoins);
  matchAmountText->SetActive(matchAmount >= 2);
  matchAmountText->text = fmt::format("{}x", matchAmount);
}

}  // namespace pg
