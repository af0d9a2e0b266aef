/*
 * Turns uniform draws into chest prizes. PickWeight is the shared core: it walks a list of weights
 * until their running share reaches the draw, and the kind, the amount and the rank of a prize are
 * each chosen through it. RollKindAndAmount comes first and its result goes into RollItem, which
 * adds an item or falls back to the compensation. DrawWinChest picks a whole chest with a loop of
 * its own.
 */
#include "game/economy_ui/chest_roll.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/core/random.h"

namespace pg {
namespace {

constexpr float kAmountBias = 0.1f;

float KindWeights(const Chest& chest) { return chest.coinChance + chest.diamondChance + chest.skinChance; }

float RankWeights(const Chest& chest) {
  return chest.skinCommonChance + chest.skinEpicChance + chest.skinVipChance + chest.skinLegendChance;
}

// The first weight whose running share of `total` reaches the draw. One of 0 is never picked, not even by a draw at
// either end of the range.
size_t PickWeight(std::span<const float> weights, float total, float draw) {
  size_t picked = 0;
  float running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    // Noted before the test, so if rounding leaves the last share just under a draw of 1, the last
    // positive weight still wins. With no positive weight, index 0 remains.
    picked = i;
    running += weights[i];
    if (draw <= running / total) break;
  }
  return picked;
}

}  // namespace

winType CalculateWinType(const Chest& chest, float draw) {
  const float total = KindWeights(chest);
  LogInfo("Chances: {} coins, {} diamonds, {} skins, ", chest.coinChance / total, chest.diamondChance / total,
          chest.skinChance / total);
  LogInfo("Random Value is: {}", draw);
  LogInfo("V - Value is : {}", total);
  // The order of the weights must match the values of winType, since the index is cast to it.
  // Weights 50, 30 and 20 with a draw of 0.6 pass 0.5, stop at 0.8 and give diamonds.
  const size_t kind = PickWeight(std::array{chest.coinChance, chest.diamondChance, chest.skinChance}, total, draw);
  LogInfo("Its a {} win", std::array{"coin", "diamonds", "skin"}[kind]);
  return static_cast<winType>(kind);
}

int CalculateWinIndex(int amount, float propabilityFactor, float draw) {
  std::vector<float> weights;
  float total = 0;
  for (int i = 0; i < amount; ++i) {
    // A factor of 0.1 gives the weights 1, 1.1, 1.3, 1.6, so later amounts are likelier. With
    // three amounts a draw of 0.5 passes 1 / 3.4 and stops at 2.1 / 3.4, index 1.
    total += weights.emplace_back(i == 0 ? 1 : weights.back() + static_cast<float>(i) * propabilityFactor);
  }
  return static_cast<int>(PickWeight(weights, total, draw));
}

skinRank CalculateWinSkinRank(const Chest& chest, float draw) {
  LogInfo("Random Value for Skin is: {}", draw);
  LogInfo("V - Value for Skin is : {}", RankWeights(chest));
  const std::array weights{chest.skinCommonChance, chest.skinEpicChance, chest.skinVipChance, chest.skinLegendChance};
  const auto rank = static_cast<skinRank>(PickWeight(weights, RankWeights(chest), draw));
  LogInfo("Its a {} skin win", ToLower(MemberName(rank)));
  return rank;
}

Win CompensationOf(const Chest& chest) { return {winType::diamonds, chest.skinDoubleDiamondsCompensation}; }

Win RollKindAndAmount(const Chest& chest, Random& random) {
  if (KindWeights(chest) <= 0) return CompensationOf(chest);
  Win win{CalculateWinType(chest, random.Float())};
  // A skin win leaves without an amount or an item; RollItem must still complete it.
  if (win.type == winType::skin) return win;

  const std::vector<int>& amounts = win.type == winType::coins ? chest.coins : chest.diamonds;
  // CalculateWinIndex returns 0 even for an amount of 0, which would read past an empty list.
  if (amounts.empty()) return CompensationOf(chest);
  win.amount = amounts[CalculateWinIndex(static_cast<int>(amounts.size()), kAmountBias, random.Float())];
  LogInfo("WIN: {} - {}", MemberName(win.type), win.amount);
  return win;
}

// Takes wins of every kind: coins and diamonds keep their type and amount and gain an item key if
// the rolled rank has a candidate. Only a skin win needs the compensation when there is none.
Win RollItem(Win win, const Chest& chest, Random& random) {
  const skinRank rank = CalculateWinSkinRank(chest, random.Float());
  std::vector<std::string> candidates;
  for (const auto* items : {&chest.promotedSkinsName, &chest.otherSkinsName}) {
    for (const SkinPtr& item : *items) {
      if (item && item->rank == rank) candidates.push_back(item->ItemKey());
    }
  }
  if (candidates.empty() || RankWeights(chest) <= 0) return win.type == winType::skin ? CompensationOf(chest) : win;
  win.skin = random.Pick(candidates);
  LogInfo("WIN: {} - {}", MemberName(win.type), win.skin);
  return win;
}

ChestPtr DrawWinChest(std::span<const ChestPtr> chests, float draw) {
  if (chests.empty()) return nullptr;
  float total = 0;
  for (const ChestPtr& chest : chests) total += chest->dropRate;
  LogInfo("Win Chest Vfactor is: {} - RndValue is: {}", total, draw);

  float running = 0;
  for (const ChestPtr& chest : chests) {
    LogInfo("Possible Win Chest Name: {}", chest->name);
    running += chest->dropRate / total;
    // Rates 1 and 3 give the shares 0.25 and 1, so a draw of 0.25 already takes the second chest.
    // When no share exceeds the draw, as with rates that are all 0, the first chest is returned.
    if (draw < running) {
      LogInfo("Win Chest is: {}", chest->name);
      return chest;
    }
  }
  return chests.front();
}

}  // namespace pg
