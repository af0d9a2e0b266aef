#include "game/play/ui_match_events.h"

#include "base/log.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/core/save_store.h"
#include "engine/render/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/scene_transition.h"
#include "engine/ui/text.h"
#include "game/economy_ui/chest_roll.h"
#include "game/online/backend_manager.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

constexpr char kWin[] = "Match Win";
constexpr char kTie[] = "Match Tie";
constexpr float kRowPause = 0.25f;

// In the modes that are played for a stake, the course says what a win and a tie pay.
std::optional<int> StakeFor(const std::string& eventName) {
  const BigManager& profile = *BigManager::singleton;
  const gameMode mode = profile.currentGameMode;
  if (mode != gameMode::AsyncClassic && mode != gameMode::QuickPlay) return std::nullopt;
  const LevelPtr level = Service<Assets>().Find<const Level>(LevelAddress(profile.currentMap));
  if (!level || (eventName != kWin && eventName != kTie)) return std::nullopt;
  return eventName == kWin ? level->winAmount : level->feeAmount;
}

}  // namespace

void UiMatchEvents::OnStart() {
  matchEventsParent->DestroyChildren();
  rewardsParent->DestroyChildren();
  StartRoutine(SetMatchEvents());
}

// Works out everything that the match pays within one call, so that it can also be done on the way out. The chest
// and what is owed are one save, and the rest is paid from there.
void UiMatchEvents::Settle() {
  if (std::exchange(settled, true)) return;
  for (const std::string& name : matchEventsNames) AddEvent(name);
  BigManager& profile = *BigManager::singleton;
  const ProfileChange change;
  profile.OweMatchRewards(xpReward, coinReward);
  if (std::ranges::count(matchEventsNames, kWin) == 0) return;
  LoadChests();
  wonChest = DrawWinChest(allChests, Service<Random>().Float());
  chestKept = wonChest && profile.AddChest(wonChest);
}

void UiMatchEvents::LoadChests() {
  allChests = Service<Assets>().FindAll<const Chest>(kChestLabel);
  std::erase_if(allChests,
                [](const ChestPtr& chest) { return BigManager::singleton->currentLvl < chest->lvlDropStart; });
}

void UiMatchEvents::AddEvent(const std::string& name) {
  LogInfo("MatchEvent: {}", name);
  MatchEventPtr event = Service<Assets>().Find<const MatchEvent>(MatchEventAddress(name));
  if (!event) return;
  if (const std::optional<int> stake = StakeFor(name)) {
    event = std::make_shared<MatchEvent>(event->name, event->rewardXP, *stake);
    const BigManager& profile = *BigManager::singleton;
    if (profile.currentGameMode == gameMode::QuickPlay && BackendManager::singleton) {
      BackendManager::singleton->SetHighscoreQuickplay(profile.currentMap, *stake, "Total");
    }
  }
  coinReward += event->rewardCoins;
  xpReward += event->rewardXP;
  events.push_back(std::move(event));
}

Routine UiMatchEvents::SetMatchEvents() {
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

void UiMatchEvents::AddDiamondsReward(int diamonds) {
  if (diamonds <= 0) return;
  diamondsReward += diamonds;
  if (diamondRewardObj) diamondRewardObj->Destroy();
  diamondRewardObj = AddAmount(diamondDisplay, diamondsReward);
}

void UiMatchEvents::RewardPlayer() {
  BigManager* profile = BigManager::singleton;
  if (!profile || std::exchange(rewarded, true)) return;
  Settle();
  profile->PayOwedMatchRewards(RewardPosition());
}

void UiMatchEvents::FinishMatch() {
  RewardPlayer();
  Get<ui::SceneTransition>()->PerformTransition();
}

void UiMatchEventsListing::OnStart() {
  matchNameText->text = match->EventName();
  xpText->text = std::to_string(match->rewardXP);
  coinsText->text = std::to_string(match->rewardCoins);
  matchAmountText->SetActive(matchAmount >= 2);
  matchAmountText->text = fmt::format("{}x", matchAmount);
}

}  // namespace pg
