/*
 * Keeps the shown numbers apart from the profile's real ones and closes the gap with coroutines.
 * OnUpdate compares the two, starts a count where they differ, then writes the shown numbers to
 * the widgets. Counts go through Run, whose currentlyRunning flag holds back the next one, while
 * SetUp skips counting and copies the profile's values at once. When experience fills the bar, the
 * count opens a UiLevelUp screen and waits until that screen sets collected.
 */
#include "game/economy_ui/ui_level.h"

#include <fmt/format.h>

#include "base/text.h"
#include "engine/audio/event_sounds.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy_ui/screen_chest_opening.h"
#include "game/economy_ui/screen_shop.h"
#include "game/economy_ui/ui_level_up.h"
#include "game/profile/account_backlog.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

constexpr int kCoinTick = 1;
constexpr int kXpTick = 2;
constexpr float kFlightTime = 0.9f;  // Seconds before the first particles reach a counter.
constexpr char kUnknownBalance[] = "...";

struct Pace {
  int64_t gapAbove;
  int step;
};

// Counters hurry while they are far from their goal.
int StepFor(int64_t gap, std::initializer_list<Pace> paces) {
  // The first match wins and the comparison is strict, so a list must run from the largest gap
  // down. In AddCoins a gap of 1200 gives a step of 400, while a gap of exactly 20 falls through
  // to 1.
  for (const Pace& pace : paces) {
    if (gap > pace.gapAbove) return pace.step;
  }
  return 1;
}

// Widens before subtracting, so that two ints far apart cannot overflow.
int64_t Gap(int from, int to) { return int64_t{to} - from; }

// Both limits are exclusive: with 690 and 1900, a gain of 690 is small, 691 medium and 1901 large.
ParticleAmount AmountFor(int64_t gain, int mediumAbove, int largeAbove) {
  if (gain > largeAbove) return ParticleAmount::large;
  return gain > mediumAbove ? ParticleAmount::medium : ParticleAmount::small;
}

BigManager& Profile() { return *BigManager::singleton; }

ScreenShop* OpenShopItems() {
  ScreenManager* screens = ScreenManager::singleton;
  if (!screens || !screens->shopScreen) return nullptr;
  // A granted chest would come straight back.
  if (const auto* chest = FindFirst<ScreenChestOpening>(); chest && chest->freeChest) return nullptr;
  screens->OpenShop();
  ScreenShop* shop = screens->shopScreen->Get<ScreenShop>();
  shop->OpenItems();
  return shop;
}

}  // namespace

void UiLevel::OnStart() {
  SetUp();
  started = true;
}

void UiLevel::OnEnable() {
  if (started) SetUp();
}

void UiLevel::OnDisable() {
  if (spawner) spawner->Owner().Destroy();
  // A count that is cut off here would not reach the end of Run, and a flag left set would block
  // later counts.
  currentlyRunning = false;
}

void UiLevel::SetUp() {
  const BigManager& profile = Profile();
  maxLevel = static_cast<int>(profile.xpToLevelUp.size()) - 1;
  // Must come first, because the next step reads currentLevel and targetXP. With a target of 500
  // and 620 experience the bar starts at 499, and the first counted step then triggers the
  // level-up.
  ShowLevel(profile.rewardedLevel);
  // A level that was reached out of sight is still to be celebrated, so the bar stops just short of it.
  previousXP = currentLevel < maxLevel ? std::min(profile.currentXP, targetXP - 1) : profile.currentXP;
  previousCoins = profile.coins;
  previousDiamonds = profile.diamonds;
  xpKnown = profile.KnowsBalance(account_field::kXp);
  coinsKnown = profile.KnowsBalance(account_field::kCoins);
  diamondsKnown = profile.KnowsBalance(account_field::kDiamonds);
  collected = true;
  Display();
}

void UiLevel::ShowLevel(int level) {
  currentLevel = level;
  currentLevelText->text = std::to_string(level);
  lastLevelXP = Profile().XpAtStartOf(level);
  targetXP = Profile().XpAtStartOf(level + 1);
}

void UiLevel::OnUpdate() {
  FollowExperience();
  if (coinsShowing) FollowBalances();
  Display();
}

void UiLevel::FollowExperience() {
  const BigManager& profile = Profile();
  const bool knowsNow = profile.KnowsBalance(account_field::kXp);
  // Done even during a count, since CountExperience ends its loop once xpKnown is false.
  if (!knowsNow) xpKnown = false;
  if (currentlyRunning || !knowsNow) return;
  // Experience that the account has only now told is no progress to count up.
  if (!xpKnown) return SetUp();
  // Counting only goes upwards within the rewarded level, so lower experience or another level
  // means a reload instead of an animation.
  const bool profileReplaced = profile.rewardedLevel != currentLevel || profile.currentXP < previousXP;
  if (profileReplaced) return SetUp();
  if (profile.currentXP == previousXP || currentLevel >= maxLevel) return;
  if (continueButton && profile.currentXP >= targetXP) continueButton->interactable = false;
  StartRoutine(Run(CountExperience()));
}

void UiLevel::FollowBalances() {
  const BigManager& profile = Profile();
  // A balance that the account has only now told is no reward.
  const auto follow = [](bool& known, bool knowsNow, int& shown, int balance) {
    // Closing the gap here keeps the checks below from starting a count.
    if (!known || !knowsNow) shown = balance;
    known = knowsNow;
  };
  follow(coinsKnown, profile.KnowsBalance(account_field::kCoins), previousCoins, profile.coins);
  follow(diamondsKnown, profile.KnowsBalance(account_field::kDiamonds), previousDiamonds, profile.diamonds);
  if (!currentlyRunning && profile.coins != previousCoins) {
    StartRoutine(Run(profile.coins > previousCoins ? AddCoins() : RemoveCoins()));
  }
  if (!currentlyRunning && profile.diamonds > previousDiamonds) diamondCount = StartRoutine(Run(AddDiamonds()));
  if (profile.diamonds >= previousDiamonds) return;

  // Diamonds drop at once instead of counting down. If 40 are shown on the way to 60 and the
  // balance falls to 30, the count is stopped at 30; if it falls to 50, the count simply ends
  // there.
  previousDiamonds = profile.diamonds;
  if (diamondCount.IsCompleted()) return;
  diamondCount.Stop();
  // A stopped routine never reaches the end of Run, so the flag is cleared by hand.
  currentlyRunning = false;
  EndBurst();
}

void UiLevel::Display() {
  const bool atTop = currentLevel >= maxLevel;
  // Experience is a running total, so a level from 300 to 500 with 380 reached shows 80/200. At
  // the top level 1 of 1 fills the bar.
  const int range = atTop ? 1 : targetXP - lastLevelXP;
  const int value = atTop ? 1 : previousXP - lastLevelXP;
  xpSlider->maxValue = static_cast<float>(range);
  xpSlider->value = xpKnown ? static_cast<float>(value) : 0.0f;
  if (!xpKnown) {
    currentLevelText->text = kUnknownBalance;
    currentXpInfo->text = kUnknownBalance;
  } else {
    currentXpInfo->text = atTop ? "current max level" : fmt::format("{}/{}", value, range);
  }
  userNameText->text = ToUpper(Profile().username);
  if (!coinsShowing) return;
  coinsText->text = coinsKnown ? WithThousands(previousCoins) : kUnknownBalance;
  diamondsText->text = diamondsKnown ? WithThousands(previousDiamonds) : kUnknownBalance;
}

Routine UiLevel::Run(Routine animation) {
  currentlyRunning = true;
  co_await std::move(animation);
  currentlyRunning = false;
}

Routine UiLevel::CountExperience() {
  while (xpKnown && previousXP < Profile().currentXP && currentLevel < maxLevel &&
         currentLevel == Profile().rewardedLevel) {
    Get<EventSounds>()->Fire(kXpTick);
    // The pace depends on the distance to the next level, not to the profile's total. Each step is
    // smaller than the gap that selects it, or is 1, so the count lands exactly on targetXP.
    const int step = StepFor(Gap(previousXP, targetXP), {{5000, 100}, {1000, 50}, {500, 10}});
    previousXP = std::min(previousXP + step, Profile().currentXP);
    if (previousXP >= targetXP) {
      // Cleared before the screen opens, or the wait below would pass at once. The old level
      // number stays up until ShowLevel runs after collection.
      collected = false;
      LevelUp();
      co_await WaitUntil([this] { return collected; });
      ShowLevel(currentLevel);
    }
    co_await Wait(0.01f);
  }
}

void UiLevel::LevelUp() {
  // Raised before the overlay exists, because UiLevelUp reads currentLevel to find its reward.
  ++currentLevel;
  Instantiate(levelUpOverlay).Get<UiLevelUp>()->levelUI = this;
  if (continueButton) continueButton->interactable = true;
}

Routine UiLevel::AddCoins() {
  const auto gap = [this] { return Gap(previousCoins, Profile().coins); };
  StartBurst(true, AmountFor(gap(), 690, 1900));
  co_await Wait(kFlightTime);
  while (gap() > 0) {
    Get<EventSounds>()->Fire(kCoinTick);
    previousCoins += StepFor(gap(), {{5000, 1500}, {1000, 400}, {500, 200}, {20, 10}});
    if (gap() < 210) EndBurst();
    if (gap() > 0) co_await Wait(0.0155f);
  }
  // Needed as well as the call in the loop, which is skipped altogether if the balance drops
  // during the flight.
  EndBurst();
}

Routine UiLevel::RemoveCoins() {
  // The operands are swapped, as the shown number is now the larger. A drop of 120 goes 100, then
  // 10, then ten single coins.
  const auto gap = [this] { return Gap(Profile().coins, previousCoins); };
  while (gap() > 0) {
    previousCoins -= StepFor(gap(), {{500, 500}, {100, 100}, {50, 50}, {10, 10}});
    if (gap() > 0) co_await Wait(0.001f);
  }
}

Routine UiLevel::AddDiamonds() {
  const auto gap = [this] { return Gap(previousDiamonds, Profile().diamonds); };
  StartBurst(false, AmountFor(gap(), 28, 250));
  co_await Wait(kFlightTime);
  while (gap() > 0) {
    // Slows the single steps from 25 down to 11; the last 8 get the longer pause below.
    if (gap() > 10 && gap() <= 25) co_await Wait(0.01f);
    previousDiamonds += StepFor(gap(), {{150, 27}, {25, 8}});
    if (gap() < 38) EndBurst();
    const float pause = gap() <= 8 ? 0.0855f : 0.0255f;
    if (gap() > 0) co_await Wait(pause);
  }
  EndBurst();
}

void UiLevel::StartBurst(bool ofCoins, ParticleAmount amount) {
  const Placement placement{.parent = uiSpawn ? &Owner() : nullptr, .position = Profile().bonusSpawn};
  spawner = Instantiate(bonusSpawnPrefab, placement).Get<UiEffectBonusSpawner>();
  spawner->coins = ofCoins;
  spawner->diamonds = !ofCoins;
  spawner->amount = amount;
}

void UiLevel::EndBurst() {
  if (spawner) spawner->EndParticles();
}

void UiLevel::OpenShopCoins() {
  if (ScreenShop* shop = OpenShopItems()) shop->ScrollToCoins();
}

void UiLevel::OpenShopDiamonds() {
  if (ScreenShop* shop = OpenShopItems()) shop->ScrollToDiamonds();
}

}  // namespace pg
