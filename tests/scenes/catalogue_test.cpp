/*
 * Checks the catalogue's data as a whole: that every item has its picture, its model and a way to
 * get it, that progress never stalls for a player who only loses, and that broken data is refused
 * with a useful message. The first two tests read the catalogue of a running game, while the last
 * loads altered copies of its files.
 */
#include "scenes/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include "base/data_node.h"
#include "engine/core/assets.h"
#include "engine/render/image.h"
#include "game/play/match_rules.h"
#include "support/economy.h"
#include "support/game_harness.h"
#include "support/sign_in.h"

namespace pg {
namespace {

TEST(CatalogueData, EveryRecordHasItsModelsAndPicturesAndEveryItemCanBeHad) {
  GameHarness game;
  game.Game();
  Assets& assets = Service<Assets>();
  const Catalogue& catalogue = Service<Catalogue>();

  // Collects every key that the default skin, the level rewards and the chests can give; an item
  // outside this set could not be had.
  std::set<std::string> obtainable{kDefaultSkin};
  for (const Rewards& reward : catalogue.levelRewards) obtainable.insert(reward.skins);
  for (const Chest& chest : catalogue.chests) {
    for (const std::string& key : chest.ItemKeys()) obtainable.insert(key);
    EXPECT_TRUE(assets.Find<Image>(IconAddress(chest.name)) && assets.Find<Template>("Model_" + chest.name));
  }
  for (const SkinPtr& item : catalogue.items) {
    const std::string key = item->ItemKey();
    EXPECT_EQ(std::ranges::count(assets.Addresses<Template>(item->type == SkinType::Hat ? kHatLabel : kSkinLabel), key),
              1);
    EXPECT_TRUE(assets.Find<Image>(IconAddress(key)) && obtainable.contains(key)) << key;
  }
  for (const Level& course : catalogue.courses) {
    const LevelPtr level = assets.Find<const Level>(course.name);
    EXPECT_TRUE(level->backgroundImage && level->parAmount > 0) << course.name;
  }
  for (const auto& level : assets.FindAll<LevelCampaign>(kCampaignLabel)) EXPECT_TRUE(level->backgroundImage);
}

// The slowest player who finishes rounds: every one is lost and sets no record.
TEST(CatalogueData, EvenAPlayerWhoNeverWinsIsNeverStuck) {
  constexpr float kMinutesPerRound = 3;
  GameHarness game;
  StartAtMainMenu(game);
  const std::vector<Level>& courses = Service<Catalogue>().courses;
  const auto reward = [](const char* event) { return *Service<Assets>().Find<MatchEvent>(MatchEventAddress(event)); };
  const MatchEvent tutorial = reward(match_event::kTutorialFinished);
  const MatchEvent round = reward(match_event::kCompleted);
  // Takes the experience from the tutorial and one round off first, so the result counts the
  // rounds after those. It rounds up, as a level needs whole rounds: with 100 points missing and
  // 35 a round, 100 / 35 = 2.86 gives 3.
  const auto roundsTo = [&](int level) {
    const int missing = Profile().XpAtStartOf(level) - tutorial.rewardXP - round.rewardXP;
    return std::ceil(static_cast<float>(missing) / static_cast<float>(round.rewardXP));
  };

  EXPECT_GE(tutorial.rewardCoins, 3 * courses.front().feeAmount);
  EXPECT_GE(2 * round.rewardCoins, courses.front().feeAmount) << "two free rounds should pay an entry";
  EXPECT_LE(roundsTo(2), 2);
  // At 3 minutes a round, 30 minutes allow 10 rounds, and the 5 hours for the last course allow
  // 100.
  EXPECT_LE(roundsTo(courses[1].levelUnlock) * kMinutesPerRound, 30);
  EXPECT_LE(roundsTo(courses.back().levelUnlock) * kMinutesPerRound, 5 * 60);
}

TEST(CatalogueData, AMistakeNamesItsFileAndField) {
  struct Mistake {
    const char *file, *right, *wrong, *field;
  };
  const Mistake mistakes[] = {
      {"items.json", "\"Epic\"", "\"Epik\"", ".rank"},
      {"items.json", "Skin_Tennis", "Skin_Soccer", ".key"},
      {"chests.json", "Skin_Ladybug", "Skin_Beetle", "chests[0].promotedSkinsName[0]"},
      {"chests.json", "\"skinLegendChance\": 0", "\"skinLegendChance\": 1", "chests[0].skinLegendChance"},
      {"levels.json", "\"feeAmount\": ", "\"feeAmount\": -", "courses[0].feeAmount"},
      {"progress.json", "\"coins\"", "\"coin\"", "coin"},
      {"progress.json", "Chest_Basic", "Chest_Plain", "freeRewards[4].chest"},
  };
  for (const auto& [file, right, wrong, field] : mistakes) {
    // A fresh copy each time, so that the folder holds one mistake and not those of earlier cases
    // as well.
    const TemporaryFolder copy;
    std::filesystem::copy(ContentFolder() / "catalogue", copy.Path());
    std::string text = ReadFile(copy.Path() / file).value();
    // Changes the first match alone. Were the text not in the file, find would give npos and
    // replace would throw out_of_range, which the handler below does not catch, so an outdated
    // case fails.
    text.replace(text.find(right), std::string_view(right).size(), wrong);
    ASSERT_FALSE(WriteFileAtomically(copy.Path() / file, text));
    try {
      Catalogue::Load(copy.Path());
      ADD_FAILURE() << wrong << " was accepted";
    } catch (const DataError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.find(file) != std::string::npos && message.find(field) != std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace pg
