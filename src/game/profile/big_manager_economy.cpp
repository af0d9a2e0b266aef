// Experience, levels, currencies and unlocks.

#include <limits>
#include <numeric>

#include "backend/client/analytics.h"
#include "backend/client/client.h"
#include "base/text.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "game/profile/account_backlog.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

namespace analytics = backend::analytics;

using Names = std::vector<std::string>;

void LogCurrency(const char* event, const char* currency, int value, const std::string& itemName = "") {
  backend::EventParameters parameters{{analytics::kCurrencyName, currency}, {analytics::kValue, value}};
  if (!itemName.empty()) parameters[analytics::kItemName] = itemName;
  Service<backend::Client>().LogEvent(event, parameters);
}

// Amounts also come from the backend, so a sum stops at the limit instead of wrapping round.
int Sum(int a, int64_t b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(a + b, Limits::min(), Limits::max()));
}

bool Contains(const Names& names, const std::string& name) { return std::ranges::find(names, name) != names.end(); }

}  // namespace

void BigManager::RestoreEconomy() {
  const SaveDocument saved = ProfileSaveFile().Read();
  currentXP = std::max(saved.Load(save_key::kXp, 0), 0);
  ComputeLevel();
  rewardedLevel = std::clamp(saved.Load(save_key::kRewardedLevel, currentLvl), 1, currentLvl);
  coins = std::max(saved.Load(save_key::kCoins, 0), 0);
  diamonds = std::max(saved.Load(save_key::kDiamonds, 0), 0);
  unlockedSkins = saved.Load(save_key::kUnlockedSkins, Names{kDefaultSkin});
  unlockedCampaignLevels = saved.Load(save_key::kUnlockedCampaignLevels, Names{kFirstCampaignLevel});
}

void BigManager::ComputeLevel() {
  for (size_t i = 1; i < xpToLevelUp.size(); ++i) {
    xpToLevelUp[i] = static_cast<int>(std::pow(static_cast<float>(i), 1.1f) * static_cast<float>(baseXP));
  }
  currentLvl = 1;
  lastLvlXP = 0;
  while (NextLevelIsDue()) lastLvlXP += xpToLevelUp[currentLvl++];
}

void BigManager::CalculateLevelXP() {
  const ProfileChange change;
  ComputeLevel();
  rewardedLevel = currentLvl;
  ProfileSaveFile().Delete(save_key::kRewardedLevel);
}

bool BigManager::NextLevelIsDue() const {
  return currentLvl < kTopLevel && currentXP >= lastLvlXP + xpToLevelUp[currentLvl];
}

int BigManager::XpAtStartOf(int level) const {
  return std::accumulate(xpToLevelUp.begin() + 1, xpToLevelUp.begin() + std::clamp(level, 1, kTopLevel + 1), 0);
}

void BigManager::AddXP(int xp) {
  const ProfileChange change;
  currentXP = Sum(currentXP, xp);
  if (NextLevelIsDue()) LevelUp();
  if (currentLvl == kTopLevel) currentXP = lastLvlXP + 1;
  ProfileSaveFile().Save(save_key::kXp, currentXP);
  Mirror(account_field::kXp);
  LogCurrency(analytics::kEarnCurrency, "xp", xp);
}

void BigManager::LevelUp() {
  lastLvlXP += xpToLevelUp[currentLvl++];
  ++newSkins;
  ProfileSaveFile().Edit([this](SaveDocument& profile) {
    profile.Save(save_key::kNewSkins, newSkins);
    profile.Save(save_key::kRewardedLevel, rewardedLevel);  // So that a restart still owes the new level's reward.
  });
}

bool BigManager::PayLevelReward(int level, Vec3 spawnpoint) {
  const ProfileChange change;
  // One gain may cover more levels than `AddXP` has raised.
  while (currentLvl < level && NextLevelIsDue()) LevelUp();
  if (level <= rewardedLevel || level > currentLvl) return false;
  rewardedLevel = level;
  ProfileSaveFile().Save(save_key::kRewardedLevel, rewardedLevel);

  const Rewards& reward = levelRewards.at(level);
  if (reward.coins > 0) AddCoins(reward.coins, spawnpoint);
  if (reward.diamonds > 0) AddDiamonds(reward.diamonds, spawnpoint);
  return true;
}

void BigManager::AddCoins(int coinsAdded, Vec3 spawnpoint) {
  const ProfileChange change;
  coins = Sum(coins, coinsAdded);
  ProfileSaveFile().Save(save_key::kCoins, coins);
  Mirror(account_field::kCoins);
  bonusSpawn = spawnpoint;
  LogCurrency(analytics::kEarnCurrency, "coins", coinsAdded);
}

void BigManager::AddDiamonds(int diamondsAdded, Vec3 spawnpoint) {
  const ProfileChange change;
  diamonds = Sum(diamonds, diamondsAdded);
  ProfileSaveFile().Save(save_key::kDiamonds, diamonds);
  Mirror(account_field::kDiamonds);
  bonusSpawn = spawnpoint;
  LogCurrency(analytics::kEarnCurrency, "diamonds", diamondsAdded);
}

void BigManager::RemoveCoins(int coinsAdded) {
  const ProfileChange change;
  coins = Sum(coins, -int64_t{coinsAdded});
  ProfileSaveFile().Save(save_key::kCoins, coins);
  Mirror(account_field::kCoins);
  LogCurrency(analytics::kSpendCurrency, "coins", coinsAdded);
}

void BigManager::RemoveDiamonds(int diamondsAdded, const std::string& purchaseName) {
  const ProfileChange change;
  diamonds = Sum(diamonds, -int64_t{diamondsAdded});
  ProfileSaveFile().Save(save_key::kDiamonds, diamonds);
  Mirror(account_field::kDiamonds);
  LogCurrency(analytics::kSpendCurrency, "diamonds", diamondsAdded, purchaseName);
}

bool BigManager::OwnsSkin(const std::string& key) const { return Contains(unlockedSkins, key); }

void BigManager::UnlockSkin(const std::string& key) {
  if (OwnsSkin(key)) return;
  unlockedSkins.push_back(key);
  SaveUnlockedSkins(key);
}

void BigManager::SaveUnlockedSkins(const std::string& skin) {
  const ProfileChange change;
  ProfileSaveFile().Save(save_key::kUnlockedSkins, unlockedSkins);
  Mirror(account_field::UnlockedSkin(skin));
}

void BigManager::UnlockCampaignLevel(const std::string& lvl) {
  if (Contains(unlockedCampaignLevels, lvl)) return;
  // At once, so that it is saved with what the caller paid for it.
  const LevelCampaignPtr level = Service<Assets>().Find<LevelCampaign>(lvl);
  if (!level || currentLvl < level->levelToUnlock || Contains(unlockedCampaignLevels, level->name)) return;
  const ProfileChange change;
  unlockedCampaignLevels.push_back(level->name);
  ProfileSaveFile().Save(save_key::kUnlockedCampaignLevels, unlockedCampaignLevels);
  Mirror(account_field::UnlockedCampaignLevel(level->name));
}

int BigManager::GetCampaignLevelNr(const std::string& levelName) {
  const Names words = Split(levelName, '_');
  return words.size() > 1 ? ParseInt(words[1]).value_or(0) : 0;
}

void BigManager::ResetProgress() {
  const ProfileChange change;
  currentXP = 0;
  coins = 0;
  ProfileSaveFile().Edit([](SaveDocument& profile) {
    profile.Save(save_key::kXp, 0);
    profile.Save(save_key::kCoins, 0);
  });
  CalculateLevelXP();
}

}  // namespace pg
