/*
 * Adds up the coins and XP of a match's named events, books them on the profile as owed and draws
 * a chest after a win. Each name is looked up as an asset, and a name without one pays nothing. In
 * the two stake modes the course's amounts replace the coins of a win or a tie.
 */
#include "game/play/match_settlement.h"

#include "base/log.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/core/save_store.h"
#include "game/economy_ui/chest_roll.h"
#include "game/online/backend_manager.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

constexpr char kWin[] = "Match Win";
constexpr char kTie[] = "Match Tie";

// Empty means that the event keeps its own coins: another mode, another event, or a course that is
// not found. With a winAmount of 100 and a feeAmount of 50, a win gives 100 and a tie 50.
std::optional<int> StakeFor(const std::string& eventName) {
  const BigManager& profile = *BigManager::singleton;
  const gameMode mode = profile.currentGameMode;
  if (mode != gameMode::AsyncClassic && mode != gameMode::QuickPlay) return std::nullopt;
  const LevelPtr level = Service<Assets>().Find<const Level>(LevelAddress(profile.currentMap));
  if (!level || (eventName != kWin && eventName != kTie)) return std::nullopt;
  return eventName == kWin ? level->winAmount : level->feeAmount;
}

MatchEventPtr PricedEvent(const std::string& name) {
  LogInfo("MatchEvent: {}", name);
  MatchEventPtr event = Service<Assets>().Find<const MatchEvent>(MatchEventAddress(name));
  if (!event) return nullptr;
  const std::optional<int> stake = StakeFor(name);
  if (!stake) return event;
  const BigManager& profile = *BigManager::singleton;
  // Pricing has a side effect here, so an event must be priced once per occurrence.
  if (profile.currentGameMode == gameMode::QuickPlay && BackendManager::singleton) {
    BackendManager::singleton->SetHighscoreQuickplay(profile.currentMap, *stake, "Total");
  }
  // The stake goes into a new event with the same name and XP; the asset that was found stays as
  // it is.
  return std::make_shared<MatchEvent>(event->name, event->rewardXP, *stake);
}

std::vector<ChestPtr> WinnableChests() {
  std::vector<ChestPtr> chests = Service<Assets>().FindAll<const Chest>(kChestLabel);
  // The starting level itself counts: at level 5 a chest with lvlDropStart 5 stays and one with 6
  // goes.
  std::erase_if(chests, [](const ChestPtr& chest) { return BigManager::singleton->currentLvl < chest->lvlDropStart; });
  return chests;
}

}  // namespace

MatchSettlement MatchSettlement::Owe(const std::vector<std::string>& eventNames) {
  MatchSettlement settlement;
  for (const std::string& name : eventNames) {
    MatchEventPtr event = PricedEvent(name);
    if (!event) continue;
    settlement.coins += event->rewardCoins;
    settlement.xp += event->rewardXP;
    settlement.events.push_back(std::move(event));
  }
  BigManager& profile = *BigManager::singleton;
  // Must stand before both profile calls and live until the return, so that the debt and the chest
  // share one save.
  const ProfileChange change;
  profile.OweMatchRewards(settlement.xp, settlement.coins);
  if (std::ranges::count(eventNames, kWin) == 0) return settlement;
  settlement.wonChest = DrawWinChest(WinnableChests(), Service<Random>().Float());
  // False both when no chest was drawn and when AddChest refused it; wonChest tells the two apart.
  settlement.chestKept = settlement.wonChest && profile.AddChest(settlement.wonChest);
  return settlement;
}

}  // namespace pg
