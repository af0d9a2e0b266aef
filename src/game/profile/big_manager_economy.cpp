// Experience, levels, currencies and unlocks.

#include <algorithm>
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

// An empty item name is left out of the event instead of being sent as an empty value.
void LogCurrency(const char* event, const char* currency, int value, const std::string& itemName = "") {
  backend::EventParameters parameters{{analytics::kCurrencyName, currency}, {analytics::kValue, value}};
  if (!itemName.empty()) parameters[analytics::kItemName] = itemName;
  Service<backend::Client>().LogEvent(event, parameters);
}

// Amounts also come from the backend, so a sum stops at the limit instead of wrapping round.
int Sum(int a, int64_t b) {
  using Limits = std::numeric_limits<int>;
  // The 64-bit b makes the addition 64-bit, so it cannot wrap at the int limit before the clamp:
  // 2147483600 + 100 gives 2147483647.
  return static_cast<int>(std::clamp<int64_t>(a + b, Limits::min(), Limits::max()));
}

bool Contains(const Names& names, const std::string& name) { return std::ranges::find(names, name) != names.end(); }

// The account may hold more than the profile can, which for experience is more than the top level needs.
int BalanceOf(std::int64_t value, const std::string& balance, const BigManager& profile) {
  using Limits = std::numeric_limits<int>;
  // Negative values that fit an int pass unchanged; the limits below apply just to values outside
  // that range.
  if (std::in_range<int>(value)) return static_cast<int>(value);
  if (value < 0) return balance == account_field::kXp ? 0 : Limits::min();
  // One above the start of the top level is the same figure at which AddXP holds experience there.
  return balance == account_field::kXp ? profile.XpAtStartOf(BigManager::kTopLevel) + 1 : Limits::max();
}

}  // namespace

// Experience comes first, because ComputeLevel derives currentLvl from it and the rewarded levels
// are bounded by currentLvl. Without a saved rewarded level the current one is assumed, so no
// reward is owed.
void BigManager::RestoreEconomy() {
  const SaveDocument saved = ProfileSaveFile().Read();
  currentXP = std::max(saved.Load(save_key::kXp, 0), 0);
  ComputeLevel();
  rewardedLevel = std::clamp(saved.Load(save_key::kRewardedLevel, currentLvl), 1, currentLvl);
  levelsRewardedElsewhere = saved.Load<std::vector<int>>(save_key::kLevelsRewardedElsewhere);
  std::erase_if(levelsRewardedElsewhere, [this](int level) { return level <= rewardedLevel || level > currentLvl; });
  coins = std::max(saved.Load(save_key::kCoins, 0), 0);
  diamonds = std::max(saved.Load(save_key::kDiamonds, 0), 0);
  unlockedSkins = saved.Load(save_key::kUnlockedSkins, Names{kDefaultSkin});
  unlockedCampaignLevels = saved.Load(save_key::kUnlockedCampaignLevels, Names{kFirstCampaignLevel});
}

// Rebuilds the cost table and walks up from level 1. Were baseXP 100, leaving level 1 would cost
// 100 and leaving level 2 would cost 214 (2 to the power 1.1 is about 2.14, cut to an int), so
// level 3 would start at 314. Entry 0 is not filled.
void BigManager::ComputeLevel() {
  for (size_t i = 1; i < xpToLevelUp.size(); ++i) {
    xpToLevelUp[i] = static_cast<int>(std::pow(static_cast<float>(i), 1.1f) * static_cast<float>(baseXP));
  }
  currentLvl = 1;
  lastLvlXP = 0;
  while (NextLevelIsDue()) lastLvlXP += xpToLevelUp[currentLvl++];
}

// Counts each level reached as rewarded. Deleting the keys says the same to the next start, since
// RestoreEconomy falls back to the current level and an empty list.
void BigManager::CalculateLevelXP() {
  const ProfileChange change;
  ComputeLevel();
  rewardedLevel = currentLvl;
  levelsRewardedElsewhere.clear();
  ProfileSaveFile().Edit([](SaveDocument& saved) {
    saved.Delete(save_key::kRewardedLevel);
    saved.Delete(save_key::kLevelsRewardedElsewhere);
  });
}

// The level check comes first and guards the table index. lastLvlXP must be the start of
// currentLvl, so the two have to change together.
bool BigManager::NextLevelIsDue() const {
  return currentLvl < kTopLevel && currentXP >= lastLvlXP + xpToLevelUp[currentLvl];
}

// Works out the level for a given experience without touching the fields, but reads the table that
// ComputeLevel fills. With a baseXP of 100, 313 gives level 2 and 314 gives level 3.
int BigManager::LevelOf(int xp) const {
  int level = 1;
  while (level < kTopLevel && xp >= XpAtStartOf(level + 1)) ++level;
  return level;
}

// Moves rewardedLevel over directly following levels that another device rewards. With
// rewardedLevel 3, the list {4, 5, 7} and current level 7, it stops at 5 and leaves {7}, so level
// 6 is still owed here.
void BigManager::PassLevelsRewardedElsewhere() {
  while (std::ranges::count(levelsRewardedElsewhere, rewardedLevel + 1) && rewardedLevel < currentLvl) ++rewardedLevel;
  std::erase_if(levelsRewardedElsewhere, [this](int level) { return level <= rewardedLevel || level > currentLvl; });
}

// Takes the open document so that it can run inside a caller's edit. An empty list is saved as a
// missing key.
void BigManager::SaveRewardedLevels(SaveDocument& saved) const {
  saved.Save(save_key::kRewardedLevel, rewardedLevel);
  if (levelsRewardedElsewhere.empty()) return saved.Delete(save_key::kLevelsRewardedElsewhere);
  saved.Save(save_key::kLevelsRewardedElsewhere, levelsRewardedElsewhere);
}

// Adds the costs of the levels below the given one: level 1 starts at 0, level 3 at entries 1 plus
// 2. The clamp keeps the range within levels 1 to kTopLevel + 1.
int BigManager::XpAtStartOf(int level) const {
  return std::accumulate(xpToLevelUp.begin() + 1, xpToLevelUp.begin() + std::clamp(level, 1, kTopLevel + 1), 0);
}

// Raises at most one level per call, even if the gain covers more; PayLevelReward raises the rest.
// Rewards are not paid here, the new level is merely left above rewardedLevel.
void BigManager::AddXP(int xp) {
  const ProfileChange change;
  const int before = currentXP;
  currentXP = Sum(currentXP, xp);
  if (NextLevelIsDue()) LevelUp();
  if (currentLvl == kTopLevel) currentXP = lastLvlXP + 1;
  // The top level holds the bar at its start, which the account does not take for a loss.
  SaveBalance(account_field::kXp, currentXP, std::max(currentXP - before, 0));
  LogCurrency(analytics::kEarnCurrency, "xp", xp);
}

// Call this while NextLevelIsDue holds. The cost added is that of the level being left, so it is
// read before the increment takes effect.
void BigManager::LevelUp() {
  lastLvlXP += xpToLevelUp[currentLvl++];
  ++newSkins;
  ProfileSaveFile().Edit([this](SaveDocument& profile) {
    profile.Save(save_key::kNewSkins, newSkins);
    profile.Save(save_key::kRewardedLevel, rewardedLevel);  // So that a restart still owes the new level's reward.
  });
}

// Returns false for a level already rewarded, not yet reached, or rewarded by another device.
// Paying a level marks the ones below it as rewarded too, so owed levels have to be paid from the
// lowest up.
bool BigManager::PayLevelReward(int level, Vec3 spawnpoint) {
  const ProfileChange change;
  // One gain may cover more levels than `AddXP` has raised.
  while (currentLvl < level && NextLevelIsDue()) LevelUp();
  if (level <= rewardedLevel || level > currentLvl || std::ranges::count(levelsRewardedElsewhere, level)) return false;
  rewardedLevel = level;
  PassLevelsRewardedElsewhere();
  ProfileSaveFile().Edit([this](SaveDocument& saved) { SaveRewardedLevels(saved); });

  const Rewards& reward = levelRewards.at(level);
  if (reward.coins > 0) AddCoins(reward.coins, spawnpoint);
  if (reward.diamonds > 0) AddDiamonds(reward.diamonds, spawnpoint);
  return true;
}

void BigManager::AddCoins(int coinsAdded, Vec3 spawnpoint) {
  const ProfileChange change;
  coins = Sum(coins, coinsAdded);
  // The change passed on is the full amount, even where Sum has stopped the local balance at the
  // limit.
  SaveBalance(account_field::kCoins, coins, coinsAdded);
  bonusSpawn = spawnpoint;
  LogCurrency(analytics::kEarnCurrency, "coins", coinsAdded);
}

void BigManager::AddDiamonds(int diamondsAdded, Vec3 spawnpoint) {
  const ProfileChange change;
  diamonds = Sum(diamonds, diamondsAdded);
  SaveBalance(account_field::kDiamonds, diamonds, diamondsAdded);
  bonusSpawn = spawnpoint;
  LogCurrency(analytics::kEarnCurrency, "diamonds", diamondsAdded);
}

// Takes a positive amount and leaves it to the caller to check that the balance covers it. The
// amount is widened before it is negated, since the lowest int has no positive counterpart.
void BigManager::RemoveCoins(int coinsAdded) {
  const ProfileChange change;
  coins = Sum(coins, -int64_t{coinsAdded});
  SaveBalance(account_field::kCoins, coins, -int64_t{coinsAdded});
  LogCurrency(analytics::kSpendCurrency, "coins", coinsAdded);
}

// The purchase name goes to analytics as the item name and has no effect on the balance.
void BigManager::RemoveDiamonds(int diamondsAdded, const std::string& purchaseName) {
  const ProfileChange change;
  diamonds = Sum(diamonds, -int64_t{diamondsAdded});
  SaveBalance(account_field::kDiamonds, diamonds, -int64_t{diamondsAdded});
  LogCurrency(analytics::kSpendCurrency, "diamonds", diamondsAdded, purchaseName);
}

// Sets the local balance to the account's value plus the changes it has not confirmed: 500 coins
// on the account and 50 unconfirmed give 550. Returns false for an unknown balance or while a
// change is underway, and the balance then stays as it was.
bool BigManager::TakeAccountBalance(const std::string& balance, std::int64_t value, std::int64_t confirmed) {
  const char* key = account_backlog::SaveKeyOf(balance);
  if (!key) return false;
  bool taken = false;
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    // Confirmed before the unconfirmed sum is read, so that the sum reflects it. This also takes
    // effect when the balance itself is then not taken.
    if (confirmed > 0) account_backlog::Confirm(saved, confirmed);
    const account_backlog::Unconfirmed unconfirmed = account_backlog::UnconfirmedOf(saved, balance);
    if (unconfirmed.underway) return;
    taken = true;
    auto unheard = saved.Load<Names>(save_key::kBalancesUnheard);
    // Being on the list means the account's value is taken for the first time; taking it removes
    // the name, and KnowsBalance turns true. The key goes with the last name.
    const bool wasUnheard = std::erase(unheard, balance) > 0;
    if (wasUnheard && unheard.empty()) saved.Delete(save_key::kBalancesUnheard);
    if (!unheard.empty()) saved.Save(save_key::kBalancesUnheard, unheard);
    std::int64_t sum = 0;
    if (__builtin_add_overflow(value, unconfirmed.sum, &sum)) sum = std::numeric_limits<std::int64_t>::max();
    const int now = BalanceOf(sum, balance, *this);
    if (balance == account_field::kCoins) coins = now;
    if (balance == account_field::kDiamonds) diamonds = now;
    if (balance == account_field::kXp && now != currentXP) {
      // This device owes the levels that its own experience reached; those that the account's value adds were
      // reached by another device, which rewards them. After a login, what the account holds counts as rewarded.
      const int reachedHere = LevelOf(currentXP);
      currentXP = now;
      ComputeLevel();
      // With no reward owed here, or on first hearing, everything up to the new level counts as
      // rewarded. Otherwise, with level 5 reached here, 3 rewarded and the account raising it to
      // 7, levels 6 and 7 join the list and 4 and 5 stay owed. Once those are paid, rewardedLevel
      // passes on to 7.
      if (wasUnheard || rewardedLevel >= reachedHere) {
        rewardedLevel = currentLvl;
        levelsRewardedElsewhere.clear();
      } else {
        for (int level = reachedHere + 1; level <= currentLvl; ++level) {
          if (!std::ranges::count(levelsRewardedElsewhere, level)) levelsRewardedElsewhere.push_back(level);
        }
        std::ranges::sort(levelsRewardedElsewhere);
        // The account's value can also lower the level, and rewardedLevel must not stay above it.
        rewardedLevel = std::min(rewardedLevel, currentLvl);
        PassLevelsRewardedElsewhere();
      }
      SaveRewardedLevels(saved);
    }
    saved.Save(key, now);
  });
  return taken;
}

// A missing list counts as knowing the balance.
bool BigManager::KnowsBalance(const std::string& balance) const {
  return !std::ranges::count(ProfileSaveFile().Load<Names>(save_key::kBalancesUnheard), balance);
}

bool BigManager::OwnsSkin(const std::string& key) const { return Contains(unlockedSkins, key); }

// Owning the skin already ends the call, so granting it twice neither duplicates the entry nor
// saves or mirrors again.
void BigManager::UnlockSkin(const std::string& key) {
  if (OwnsSkin(key)) return;
  unlockedSkins.push_back(key);
  SaveUnlockedSkins(key);
}

// The profile gets the whole list, the account just the field of the one skin given.
void BigManager::SaveUnlockedSkins(const std::string& skin) {
  const ProfileChange change;
  ProfileSaveFile().Save(save_key::kUnlockedSkins, unlockedSkins);
  Mirror(account_field::UnlockedSkin(skin));
}

void BigManager::UnlockCampaignLevel(const std::string& lvl) {
  if (Contains(unlockedCampaignLevels, lvl)) return;
  // At once, so that it is saved with what the caller paid for it.
  const LevelCampaignPtr level = Service<Assets>().Find<LevelCampaign>(lvl);
  // The name is checked again because the asset's own name, which is what gets stored, may differ
  // from the key it was found by. An unknown level or too low a player level unlocks nothing.
  if (!level || currentLvl < level->levelToUnlock || Contains(unlockedCampaignLevels, level->name)) return;
  const ProfileChange change;
  unlockedCampaignLevels.push_back(level->name);
  ProfileSaveFile().Save(save_key::kUnlockedCampaignLevels, unlockedCampaignLevels);
  Mirror(account_field::UnlockedCampaignLevel(level->name));
}

// Reads the number after the first underscore: "level_12" gives 12. A name without a second part,
// or with one that does not parse, gives 0.
int BigManager::GetCampaignLevelNr(const std::string& levelName) {
  const Names words = Split(levelName, '_');
  return words.size() > 1 ? ParseInt(words[1]).value_or(0) : 0;
}

// As changes, so that the account and the player's other devices take it too.
void BigManager::ResetProgress() {
  const ProfileChange change;
  // The exchange zeroes the field and hands over its old value: 300 coins become a balance of 0
  // with a change of -300. CalculateLevelXP follows, since it derives the level from the emptied
  // experience.
  SaveBalance(account_field::kXp, 0, -int64_t{std::exchange(currentXP, 0)});
  SaveBalance(account_field::kCoins, 0, -int64_t{std::exchange(coins, 0)});
  CalculateLevelXP();
}

}  // namespace pg
