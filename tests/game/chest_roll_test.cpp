/*
 * Checks the chest lottery in bulk and at its edges. Seeded rolls over the whole catalogue are
 * compared with each chest's weights, single draws are placed on borders between outcomes, and
 * chests with gaps in their data must pay the compensation. Roll joins the two steps, first the
 * kind and amount, then the item.
 */
#include "game/economy_ui/chest_roll.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/core/random.h"
#include "scenes/catalogue/catalogue.h"

namespace pg {
namespace {

Win Roll(const Chest& chest, Random& random) { return RollItem(RollKindAndAmount(chest, random), chest, random); }

TEST(ChestOdds, SeededRollsMatchTheWeightsOfEveryChest) {
  constexpr int kRolls = 30000;
  // At a share of one half the deviation is sqrt(0.25 / 30000) = 0.0029, and four of them make
  // 0.0115.
  constexpr double kTolerance = 0.012;  // Four standard deviations at worst.
  const Catalogue catalogue = Catalogue::Load(ContentFolder() / "catalogue");
  Random random(7);
  for (const Chest& chest : catalogue.chests) {
    SCOPED_TRACE(chest.name);
    std::map<winType, double> kinds;
    std::map<skinRank, double> ranks;
    std::map<int, double> coins;
    std::set<std::string> items;
    for (int i = 0; i < kRolls; ++i) {
      const Win win = Roll(chest, random);
      kinds[win.type] += 1.0 / kRolls;
      if (win.type == winType::coins) coins[win.amount] += 1.0 / kRolls;
      if (win.type != winType::skin) continue;
      items.insert(win.skin);
      ranks[(*std::ranges::find(catalogue.items, win.skin, &Skin::ItemKey))->rank] += 1.0 / kRolls;
    }

    const double total = chest.coinChance + chest.diamondChance + chest.skinChance;
    EXPECT_NEAR(kinds[winType::coins], chest.coinChance / total, kTolerance);
    EXPECT_NEAR(kinds[winType::diamonds], chest.diamondChance / total, kTolerance);
    const std::array rankWeights{chest.skinCommonChance, chest.skinEpicChance, chest.skinVipChance,
                                 chest.skinLegendChance};
    const double rankTotal = rankWeights[0] + rankWeights[1] + rankWeights[2] + rankWeights[3];
    // The weights add up to 5, so the four amounts take 20, 22, 26 and 32 percent of the coin
    // wins.
    const std::array amountWeights{1.0, 1.1, 1.3, 1.6};
    for (int i = 0; i < 4; ++i) {
      // Shares are of all rolls, not of item wins, hence the factor for the kind. The cast needs
      // the ranks numbered from 0 in the order of rankWeights.
      EXPECT_NEAR(ranks[static_cast<skinRank>(i)], rankWeights[i] / rankTotal * chest.skinChance / total, kTolerance);
      EXPECT_NEAR(coins[chest.coins.at(i)], amountWeights[i] / 5 * chest.coinChance / total, kTolerance);
    }
    EXPECT_EQ(items.size(), chest.ItemKeys().size()) << "every listed item can be won";
  }
}

TEST(ChestOdds, DrawsOnABorder) {
  const Chest chest{.coinChance = 1, .diamondChance = 1, .skinChance = 2, .skinLegendChance = 1};
  // Weights 1, 1 and 2 put the end of diamonds at 2 / 4 = 0.5, and the border itself still belongs
  // to diamonds.
  EXPECT_EQ(CalculateWinType(chest, 0.5f), winType::diamonds);
  EXPECT_EQ(CalculateWinType(chest, 0.51f), winType::skin);
  // A draw of 0 must pass over the ranks without weight.
  EXPECT_EQ(CalculateWinSkinRank(chest, 0), skinRank::Legend);
  EXPECT_EQ(CalculateWinIndex(5, 0.1f, 1), 4);

  std::vector<ChestPtr> chests;
  EXPECT_EQ(DrawWinChest(chests, 0.5f), nullptr);
  for (const float rate : {1.f, 1.f, 2.f}) chests.push_back(std::make_shared<Chest>(Chest{.dropRate = rate}));
  EXPECT_EQ(DrawWinChest(chests, 0.24f), chests[0]);
  // The borders lie at 0.25 and 0.5. Unlike with the kinds above, a draw on the border goes to the
  // next chest.
  EXPECT_EQ(DrawWinChest(chests, 0.25f), chests[1]);
  EXPECT_EQ(DrawWinChest(chests, 0.99f), chests[2]);
}

TEST(ChestOdds, ARollThatTheDataCannotServePaysTheCompensation) {
  const auto common = std::make_shared<Skin>(Skin{.name = "Info_Hat_Cap"});
  Random random;
  // In turn: no weights at all, coins without amounts, items without rank weights, and a rank that
  // no listed item has.
  for (const Chest& chest : {Chest{}, Chest{.coinChance = 1}, Chest{.skinChance = 1, .otherSkinsName = {common}},
                             Chest{.skinChance = 1, .skinVipChance = 1, .otherSkinsName = {common}}}) {
    const Win win = Roll(chest, random);
    EXPECT_EQ(win.type, winType::diamonds);
    EXPECT_EQ(win.amount, 7);
  }
  EXPECT_EQ(Roll(Chest{.coinChance = 1, .coins = {40}}, random).amount, 40);
}

}  // namespace
}  // namespace pg
