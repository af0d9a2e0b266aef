// Reads the catalogue's files and checks them, each by itself and against the others.

#include <fmt/format.h>

#include "base/data_node.h"
#include "engine/core/data_math.h"
#include "game/economy_ui/screen_freestuff.h"
#include "game/profile/big_manager.h"
#include "scenes/catalogue/catalogue.h"

namespace pg {
namespace {

template <class Enum>
Enum ReadMember(const DataNode& node) {
  // The position of the text among the names becomes the enum's value, so this holds only for
  // enums whose values count up from 0 in the order of MemberNames.
  constexpr auto kNames = MemberNames(Enum{});
  return static_cast<Enum>(node.OneOf(std::vector<std::string_view>(kNames.begin(), kNames.end())));
}

// The bound itself passes: with `least` 1, a 1 is accepted and a 0 refused.
int ReadAtLeast(const DataNode& node, int least) {
  node.Require(node.Int() >= least, fmt::format("must be at least {}", least));
  return node.Int();
}

int ReadAmount(const DataNode& node) { return ReadAtLeast(node, 0); }
// An absent node gives the fallback unchecked; one that is present must still be 0 or more.
int ReadOptionalAmount(const DataNode& node, int fallback = 0) { return node ? ReadAmount(node) : fallback; }

// Refuses amounts of 0, but lets an empty list through. Callers that need entries check for them:
// CheckEveryDrawIsServed for chests, ReadCampaign for the star scores.
std::vector<int> ReadAmounts(const DataNode& list) {
  std::vector<int> amounts;
  for (const DataNode& amount : list.Items()) amounts.push_back(ReadAtLeast(amount, 1));
  return amounts;
}

// Accepts 1 to kTopLevel, both ends included.
int ReadPlayerLevel(const DataNode& node) {
  node.Require(node.Int() <= BigManager::kTopLevel, "lies above the top level");
  return ReadAtLeast(node, 1);
}

// Weights are relative shares, not percentages: nothing here holds them to a fixed total. Zero is
// allowed and switches a choice off; the checks that at least one choice remains are in
// CheckEveryDrawIsServed.
float ReadWeight(const DataNode& node) {
  node.Require(node.Float() >= 0, "must not be negative");
  return node.Float();
}

template <class Record>
bool Lists(const std::vector<Record>& records, const std::string& name) {
  return std::ranges::count(records, name, &Record::name) > 0;
}

template <class Record>
void Append(std::vector<Record>& records, Record record, const DataNode& nameNode) {
  // The check has to come before the push, or the record would find itself. It compares finished
  // names, which for levels and match events are addresses, while the error points at the node the
  // name came from.
  nameNode.Require(!Lists(records, record.name), "is listed twice");
  records.push_back(std::move(record));
}

// Does the whole load in its constructor and gathers the result in `catalogue`, which also serves
// as the index that later entries are checked against. A failed check throws out of the
// constructor, so a half-filled catalogue never reaches the caller.
class Reader {
 public:
  explicit Reader(const std::filesystem::path& folder) {
    // The order of the files matters. Items come first because chests and level rewards look them
    // up, and progress.json comes last because its rewards also name chests and campaign levels.
    ReadItems(DataNode::Load(folder / "items.json")["items"]);
    for (const DataNode& chest : DataNode::Load(folder / "chests.json")["chests"].Items()) ReadChest(chest);
    ReadMaps(DataNode::Load(folder / "levels.json"));
    ReadCampaign(DataNode::Load(folder / "campaign.json"));
    for (const DataNode& event : DataNode::Load(folder / "match_events.json")["events"].Items()) ReadMatchEvent(event);
    ReadProgress(DataNode::Load(folder / "progress.json"));
  }

  Catalogue catalogue;

 private:
  // Searches by the plain item key, not by `name`, which holds the InfoAddress made from it. Null
  // means not found, which ReadItems wants for a new key and ReadItemKey refuses.
  SkinPtr FindItem(const std::string& key) const {
    const auto found = std::ranges::find(catalogue.items, key, &Skin::ItemKey);
    return found != catalogue.items.end() ? *found : nullptr;
  }

  // Never returns null. The pointer is the one held in `catalogue.items`, so chests share their
  // items with the catalogue instead of holding copies.
  SkinPtr ReadItemKey(const DataNode& key) const {
    const SkinPtr item = FindItem(key.Text());
    key.Require(item != nullptr, "names no item of items.json");
    return item;
  }

  std::vector<SkinPtr> ReadItemKeys(const DataNode& list) const {
    std::vector<SkinPtr> items;
    for (const DataNode& key : list.Items()) items.push_back(ReadItemKey(key));
    return items;
  }

  void ReadItems(const DataNode& list) {
    for (const DataNode& node : list.Items()) {
      // Tested before the item is added below, since afterwards the key would always be found.
      node["key"].Require(!FindItem(node["key"].Text()), "is listed twice");
      catalogue.itemNames[node["key"].Text()] = node["showName"].Text();
      catalogue.items.push_back(std::make_shared<Skin>(Skin{.name = InfoAddress(node["key"].Text()),
                                                            .priceCoins = ReadAmount(node["priceCoins"]),
                                                            .priceDiamonds = ReadAmount(node["priceDiamonds"]),
                                                            .type = ReadMember<SkinType>(node["type"]),
                                                            .rank = ReadMember<skinRank>(node["rank"])}));
    }
    // Checked after the loop because the default skin may stand anywhere in the list.
    list.Require(FindItem(kDefaultSkin) != nullptr, fmt::format("must hold {}", kDefaultSkin));
  }

  void ReadChest(const DataNode& node) {
    Chest chest{.name = node["name"].Text(),
                .chestName = node["chestName"].Text(),
                .unlockTimeHours = node["unlockTimeHours"].Float(),
                .unlockPriceDiamonds = ReadAmount(node["unlockPriceDiamonds"]),
                .storePriceDiamonds = ReadAmount(node["storePriceDiamonds"]),
                .dropRate = ReadWeight(node["dropRate"]),
                .lvlDropStart = ReadPlayerLevel(node["lvlDropStart"]),
                .skinDoubleDiamondsCompensation = ReadAmount(node["skinDoubleDiamondsCompensation"]),
                .coinChance = ReadWeight(node["coinChance"]),
                .diamondChance = ReadWeight(node["diamondChance"]),
                .skinChance = ReadWeight(node["skinChance"]),
                .skinCommonChance = ReadWeight(node["skinCommonChance"]),
                .skinEpicChance = ReadWeight(node["skinEpicChance"]),
                .skinVipChance = ReadWeight(node["skinVipChance"]),
                .skinLegendChance = ReadWeight(node["skinLegendChance"]),
                .coins = ReadAmounts(node["coins"]),
                .diamonds = ReadAmounts(node["diamonds"]),
                .promotedSkinsName = ReadItemKeys(node["promotedSkinsName"]),
                .otherSkinsName = ReadItemKeys(node["otherSkinsName"])};
    // The timers show no days.
    node["unlockTimeHours"].Require(chest.unlockTimeHours > 0 && chest.unlockTimeHours < 24,
                                    "must lie between 0 and 24");
    // Must run before Append, which takes the chest by move.
    CheckEveryDrawIsServed(chest, node);
    Append(catalogue.chests, std::move(chest), node["name"]);
  }

  // Makes sure that whatever a chest can draw, it can also hand out. A coinChance of 5 with no
  // coins is refused, while a coinChance of 0 with no coins passes.
  void CheckEveryDrawIsServed(const Chest& chest, const DataNode& node) const {
    // ReadWeight has already refused negative weights, so a sum above 0 means that at least one of
    // them is positive.
    node["skinChance"].Require(chest.coinChance + chest.diamondChance + chest.skinChance > 0,
                               "one kind of prize needs a weight");
    node["coins"].Require(chest.coinChance == 0 || !chest.coins.empty(), "needs an amount");
    node["diamonds"].Require(chest.diamondChance == 0 || !chest.diamonds.empty(), "needs an amount");

    float rankWeights = 0;
    int rank = 0;
    // The fields must stand in the order of skinRank's values, because `rank` counts along with
    // them: skinVipChance, the third, is matched against items whose rank has the value 2. A new
    // rank needs its field added at the matching place.
    for (const char* field : {"skinCommonChance", "skinEpicChance", "skinVipChance", "skinLegendChance"}) {
      // The result of FindItem is used without a null test. That relies on chest.ItemKeys() giving
      // keys of items which ReadItemKeys has already resolved.
      const auto hasRank = [&](const std::string& key) { return FindItem(key)->rank == static_cast<skinRank>(rank); };
      node[field].Require(node[field].Float() == 0 || std::ranges::any_of(chest.ItemKeys(), hasRank),
                          "the chest lists no item of this rank");
      rankWeights += node[field].Float();
      ++rank;
    }
    // Asked of every chest, even one whose skinChance is 0.
    node["skinCommonChance"].Require(rankWeights > 0, "one rank needs a weight");
  }

  // The map's text serves twice: as an address in `name` and unchanged in `sceneName`. Picture and
  // par are not read here; CompleteLevel fills them in when the asset is first used.
  static Level ReadLevel(const DataNode& node) {
    return {.name = LevelAddress(node["map"].Text()),
            .showName = node["showName"].Text(),
            .frameColor = ReadColor(node["frameColor"]),
            .titleColor = ReadColor(node["titleColor"]),
            .shadowColor = ReadColor(node["shadowColor"]),
            .sceneName = node["map"].Text(),
            .levelUnlock = ReadPlayerLevel(node["levelUnlock"]),
            .feeAmount = ReadAmount(node["feeAmount"]),
            .winAmount = ReadAmount(node["winAmount"])};
  }

  void ReadMaps(const DataNode& file) {
    for (const DataNode& node : file["courses"].Items()) Append(catalogue.courses, ReadLevel(node), node["map"]);
    for (const DataNode& node : file["specialMaps"].Items())
      Append(catalogue.specialMaps, ReadLevel(node), node["map"]);
    // Special maps do not count towards the two.
    file["courses"].Require(catalogue.courses.size() >= 2, "needs at least two courses");
  }

  void ReadCampaign(const DataNode& file) {
    const std::vector<int> stars = ReadAmounts(file["starsScoreNeeded"]);
    // Equal neighbours pass: 10, 10, 30 is accepted and 10, 30, 20 is not.
    file["starsScoreNeeded"].Require(stars.size() == 3 && std::ranges::is_sorted(stars), "needs three rising scores");
    catalogue.starsScoreNeeded = stars;
    for (const DataNode& node : file["levels"].Items()) {
      const int number = node["number"].Int();
      // With two levels stored, the next must be number 3. This rules out gaps and repeats, so no
      // Append is needed, and it keeps level n at index n - 1.
      node["number"].Require(number == std::ssize(catalogue.campaignLevels) + 1, "must count up from 1");
      catalogue.campaignLevels.push_back({.name = LevelAddress(std::to_string(number)),
                                          .difficulty = ReadMember<difficultyLevel>(node["difficulty"]),
                                          .levelToUnlock = ReadPlayerLevel(node["levelToUnlock"]),
                                          .levelRewardMultiplier = ReadAtLeast(node["levelRewardMultiplier"], 1),
                                          .levelHitPenalty = ReadAmount(node["levelHitPenalty"]),
                                          .startingScore = ReadAtLeast(node["startingScore"], 1)});
    }
    file["levels"].Require(!catalogue.campaignLevels.empty(), "needs a level");
  }

  void ReadMatchEvent(const DataNode& node) {
    Append(catalogue.matchEvents,
           {MatchEventAddress(node["name"].Text()), ReadAmount(node["rewardXP"]), ReadAmount(node["rewardCoins"])},
           node["name"]);
  }

  Rewards ReadRewards(const DataNode& node) const {
    // Most of these fields are optional, so without this a misspelt one would silently count as
    // absent.
    node.AllowOnly({"level", "coins", "diamonds", "coinBooster", "xpBooster", "skins", "skins4Free", "campaignLevel"});
    // ReadProgress has put a placeholder at index 0, so the size is 1 when the first entry is read
    // and that entry must be level 1. Each entry thus lands at the index equal to its level.
    node["level"].Require(node["level"].Int() == std::ssize(catalogue.levelRewards), "must count up from 1");
    const DataNode campaignLevel = node["campaignLevel"];
    // The text is compared with the stored name, so it has to be written as LevelAddress builds
    // it. Leaving the field out is fine.
    campaignLevel.Require(!campaignLevel || Lists(catalogue.campaignLevels, campaignLevel.Text()),
                          "names no level of campaign.json");
    return {.coins = ReadOptionalAmount(node["coins"]),
            .diamonds = ReadOptionalAmount(node["diamonds"]),
            .coinBooster = ReadOptionalAmount(node["coinBooster"]),
            .xpBooster = ReadOptionalAmount(node["xpBooster"]),
            .skins = node["skins"] ? ReadItemKey(node["skins"])->ItemKey() : "",
            .skins4Free = node["skins4Free"].Bool(false),
            .campaignLevel = campaignLevel.Text("")};
  }

  FreeReward ReadFreeReward(const DataNode& node) const {
    node.AllowOnly({"coins", "diamonds", "chest", "isFree"});
    const FreeReward reward{ReadOptionalAmount(node["coins"]), ReadOptionalAmount(node["diamonds"]),
                            node["chest"].Text(""), node["isFree"].Bool(false)};
    // Adds up three yes-or-no answers. 50 coins together with a chest makes 2 and is refused; an
    // entry with only `coins` set to 0 makes 0 and is refused too.
    node.Require((reward.coins > 0) + (reward.diamonds > 0) + !reward.chest.empty() == 1,
                 "needs exactly one of coins, diamonds and chest");
    node["chest"].Require(!node["chest"] || Lists(catalogue.chests, reward.chest), "names no chest of chests.json");
    return reward;
  }

  void ReadProgress(const DataNode& file) {
    catalogue.baseXP = ReadAtLeast(file["baseXP"], 2);
    // Has to come before the loop, because ReadRewards takes the expected level from the size of
    // this list.
    catalogue.levelRewards.emplace_back();  // There is no level 0.
    for (const DataNode& node : file["levelRewards"].Items()) catalogue.levelRewards.push_back(ReadRewards(node));
    // The extra one is the placeholder for level 0. Together with the counting in ReadRewards this
    // means every level from 1 to kTopLevel has exactly one entry.
    file["levelRewards"].Require(catalogue.levelRewards.size() == BigManager::kTopLevel + 1,
                                 fmt::format("needs {} levels", BigManager::kTopLevel));
    for (const DataNode& node : file["freeRewards"].Items()) catalogue.freeRewards.push_back(ReadFreeReward(node));
    file["freeRewards"].Require(catalogue.freeRewards.size() == ScreenFreestuffButton::kTiers,
                                fmt::format("needs {} tiers", ScreenFreestuffButton::kTiers));
  }
};

}  // namespace

// The reader is a temporary, so its catalogue is moved out and not copied.
Catalogue Catalogue::Load(const std::filesystem::path& folder) { return Reader(folder).catalogue; }

}  // namespace pg
