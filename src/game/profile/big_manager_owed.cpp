// Rewards that are owed from the save that earns them until the save that pays them, also across a restart.

#include "base/text.h"
#include "engine/core/save_store.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

using Names = std::vector<std::string>;

}  // namespace

void BigManager::OwePrize(const Win& prize) {
  const Names words{MemberName(prize.type), std::to_string(prize.amount), prize.skin};
  ProfileSaveFile().Save(save_key::kOwedPrize, words);
}

void BigManager::PayOwedPrize(Vec3 spawnpoint) {
  const ProfileChange change;
  const Names words = ProfileSaveFile().Load<Names>(save_key::kOwedPrize);
  if (words.size() != 3) return;
  ProfileSaveFile().Delete(save_key::kOwedPrize);
  const std::optional<winType> type = ParseMember<winType>(words[0]);
  const int amount = ParseInt(words[1]).value_or(0);
  if (type == winType::coins) AddCoins(amount, spawnpoint);
  if (type == winType::diamonds) AddDiamonds(amount, spawnpoint);
  if (type == winType::skin) UnlockSkin(words[2]);
}

void BigManager::OweMatchRewards(int xp, int coinsEarned) {
  const std::vector<int> owed = ProfileSaveFile().Load<std::vector<int>>(save_key::kOwedMatchRewards);
  const bool valid = owed.size() == 2;
  ProfileSaveFile().Save(save_key::kOwedMatchRewards,
                         std::vector{xp + (valid ? owed[0] : 0), coinsEarned + (valid ? owed[1] : 0)});
}

void BigManager::PayOwedMatchRewards(Vec3 spawnpoint) {
  const ProfileChange change;
  const std::vector<int> owed = ProfileSaveFile().Load<std::vector<int>>(save_key::kOwedMatchRewards);
  if (owed.empty()) return;
  ProfileSaveFile().Delete(save_key::kOwedMatchRewards);
  if (owed.size() != 2) return;
  AddXP(owed[0]);
  AddCoins(owed[1], spawnpoint);
}

}  // namespace pg
