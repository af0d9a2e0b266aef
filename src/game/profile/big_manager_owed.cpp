// Rewards that are owed from the save that earns them until the save that pays them, also across a restart.

#include "base/text.h"
#include "engine/core/save_store.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

using Names = std::vector<std::string>;

}  // namespace

// Stored as three words: type, amount and skin, for example "coins", "50" and an empty skin.
// PayOwedPrize reads them by position. A second prize replaces an unpaid first one.
void BigManager::OwePrize(const Win& prize) {
  const Names words{MemberName(prize.type), std::to_string(prize.amount), prize.skin};
  ProfileSaveFile().Save(save_key::kOwedPrize, words);
}

// A record without exactly three words pays nothing. The debt is deleted before the grant, so a
// later call cannot pay it again. A type that does not parse leaves the optional empty, which
// equals none of the three types.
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

// Adds to what is still unpaid: {30, 100} owed plus 20 experience and 50 coins becomes {50, 150}.
// A record of the wrong size counts as zero.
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
  // A record of the wrong size has been deleted by now and pays nothing.
  if (owed.size() != 2) return;
  AddXP(owed[0]);
  AddCoins(owed[1], spawnpoint);
}

void BigManager::OweRacePrize(int diamonds, int coins, const std::string& chest) {
  ProfileSaveFile().Save(save_key::kOwedRacePrize, Names{std::to_string(diamonds), std::to_string(coins), chest});
}

// Returns true if a complete prize was owed, even one without a chest. Amounts that do not parse
// or are not above zero are passed over.
bool BigManager::PayOwedRacePrize(Vec3 spawnpoint, const ChestPtr& chestAtHand) {
  const ProfileChange change;
  const Names words = ProfileSaveFile().Load<Names>(save_key::kOwedRacePrize);
  if (words.empty()) return false;
  ProfileSaveFile().Delete(save_key::kOwedRacePrize);
  if (words.size() != 3) return false;
  if (const int diamonds = ParseInt(words[0]).value_or(0); diamonds > 0) AddDiamonds(diamonds, spawnpoint);
  if (const int coins = ParseInt(words[1]).value_or(0); coins > 0) AddCoins(coins, spawnpoint);
  const std::string& chest = words[2];
  if (chest.empty()) return true;
  // The caller's chest is used if it is the one owed, and opens without a load.
  if (chestAtHand && chestAtHand->name == chest) {
    OpenFreeChest(chestAtHand);
    return true;
  }
  // Otherwise the name joins the saved free chests, in the layout of SaveFreeChests: the first
  // under its own key, later ones at the end of the list. RestoreGrants reads both keys right
  // after this call.
  ProfileSaveFile().Edit([&](SaveDocument& profile) {
    if (!profile.Has(save_key::kFreeChest)) return profile.Save(save_key::kFreeChest, chest);
    Names further = profile.Load<Names>(save_key::kFurtherFreeChests);
    further.push_back(chest);
    profile.Save(save_key::kFurtherFreeChests, further);
  });
  return true;
}

void BigManager::OweCampaignResult(const std::string& level, int best, const std::string& opens) {
  ProfileSaveFile().Save(save_key::kOwedCampaignResult, Names{level, std::to_string(best), opens});
}

// Compares the owed points with those in the player's own ghost file. If 120 are owed and the file
// holds 90, or none, the result was not recorded, and it is dropped together with the match
// rewards. With 120 or more recorded, or no positive points owed, both stay.
void BigManager::ForgetUnrecordedCampaignResult() {
  const Names words = ProfileSaveFile().Load<Names>(save_key::kOwedCampaignResult);
  if (words.size() != 3) return;
  const int best = ParseInt(words[1]).value_or(0);
  const int recorded = GhostFile(ghost_path::Own(words[0])).Read().Find<int>(ghost_key::kPoints).value_or(0);
  if (best <= 0 || recorded >= best) return;
  const ProfileChange change;
  ProfileSaveFile().Delete(save_key::kOwedCampaignResult);
  ProfileSaveFile().Delete(save_key::kOwedMatchRewards);
}

// After the match rewards, whose experience may be what the level to open asks for.
void BigManager::PayOwedCampaignResult() {
  const ProfileChange change;
  const Names words = ProfileSaveFile().Load<Names>(save_key::kOwedCampaignResult);
  if (words.empty()) return;
  ProfileSaveFile().Delete(save_key::kOwedCampaignResult);
  // An empty third word means that the result opens no level.
  if (words.size() == 3 && !words[2].empty()) UnlockCampaignLevel(words[2]);
}

}  // namespace pg
