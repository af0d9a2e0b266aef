#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/profile/enums.h"

// The catalogue's records and the addresses of the assets. `name` is always the record's own address.
namespace pg {

class Image;
struct Clip;
using ImagePtr = std::shared_ptr<const Image>;
using TemplatePtr = std::shared_ptr<const Template>;

// An item's key is the address of its model's template.
inline constexpr char kDefaultSkin[] = "Skin_Default";
inline constexpr char kFirstCampaignLevel[] = "Level_1";

inline constexpr char kSkinLabel[] = "Skin";  // Of templates, as the next.
inline constexpr char kHatLabel[] = "Hat";
inline constexpr char kChestLabel[] = "Chest";
inline constexpr char kCampaignLabel[] = "LevelCampaign";

inline std::string InfoAddress(const std::string& itemKey) { return "Info_" + itemKey; }
inline std::string IconAddress(const std::string& itemKeyOrAsset) { return "Icon_" + itemKeyOrAsset; }
inline std::string LevelAddress(const std::string& mapOrNumber) { return "Level_" + mapOrNumber; }
inline std::string ChestAddress(const std::string& chestName) { return "Chest_" + chestName; }
inline std::string MatchEventAddress(const std::string& eventName) { return "MatchEvent_" + eventName; }

// A ball skin or a hat.
struct Skin {
  std::string name;
  int priceCoins = 0;
  int priceDiamonds = 0;
  SkinType type = SkinType::Ball;
  skinRank rank = skinRank::common;

  std::string ItemKey() const;
};
using SkinPtr = std::shared_ptr<const Skin>;

struct Chest {
  std::string name;
  std::string chestName;  // As the player reads it.
  Template chestPrefab;
  float unlockTimeHours = 0;
  int unlockPriceDiamonds = 0;  // At the start of the opening time; it falls with the time left.
  int storePriceDiamonds = 0;
  float dropRate = 0;  // Its weight among the prizes of a won match.
  int lvlDropStart = 0;
  int skinDoubleDiamondsCompensation = 7;

  // Two groups of relative weights.
  float coinChance = 0;
  float diamondChance = 0;
  float skinChance = 0;
  float skinCommonChance = 0;
  float skinEpicChance = 0;
  float skinVipChance = 0;
  float skinLegendChance = 0;

  // Later amounts are drawn more often; the first is the one that is advertised.
  std::vector<int> coins;
  std::vector<int> diamonds;
  std::vector<SkinPtr> promotedSkinsName = std::vector<SkinPtr>(10);  // Empty entries are skipped.
  std::vector<SkinPtr> otherSkinsName;

  std::vector<std::string> PromotedItemKeys() const;
  // The promoted items, then the others.
  std::vector<std::string> ItemKeys() const;
};
using ChestPtr = std::shared_ptr<const Chest>;

// A course.
struct Level {
  std::string name;
  int parAmount = 0;
  ImagePtr backgroundImage;
  ImagePtr frameImage;  // Null: the tile is framed in `frameColor`.
  std::string showName;
  ImagePtr backgroundImageCutout;  // Null: nothing stands out of the frame.
  Color frameColor{1};
  Color titleColor{1};
  Color shadowColor{0, 0, 0, 1};
  std::string sceneName;
  int levelUnlock = 0;
  int feeAmount = 0;  // Coins, for quick play, as the next.
  int winAmount = 0;

  std::string MapName() const;
};
using LevelPtr = std::shared_ptr<const Level>;

// Its name is also that of its scene and its map.
struct LevelCampaign {
  std::string name;
  ImagePtr backgroundImage;
  difficultyLevel difficulty = difficultyLevel::easy;
  int levelToUnlock = 0;
  int levelRewardMultiplier = 1;
  int levelHitPenalty = 500;
  int startingScore = 5000;

  // Written while the game runs.
  std::vector<int> globalHighscoreValues;  // Best first.
  int currentHighscore = 5000;
  int currentRank = 5000;
};
using LevelCampaignPtr = std::shared_ptr<LevelCampaign>;

struct MatchEvent {
  std::string name;
  int rewardXP = 0;
  int rewardCoins = 0;

  std::string EventName() const;
};
using MatchEventPtr = std::shared_ptr<const MatchEvent>;

// Reference scores of a map, for authoring.
struct MapInfo {
  int totalHighscore = 300;
  std::vector<int> hitsTotalHighscore;
  std::vector<std::shared_ptr<const Clip>> hitsTotalHighscoreClip;
  std::vector<int> hitsHighscore;
  std::vector<std::shared_ptr<const Clip>> hitsHighscoreClip;
  std::vector<float> hitsHighscoreTime;
};

// What reaching a player level brings.
struct Rewards {
  int coins = 0;
  int diamonds = 0;
  int coinBooster = 0;
  int xpBooster = 0;
  std::string skins;  // The key of an item that the shop offers from then on.
  bool skins4Free = false;
  std::string campaignLevel;
};

// The prize of a chest.
struct Win {
  winType type = winType::coins;
  int amount = 0;
  std::string skin;
};

struct AsyncMatch {
  std::string enemy;  // User id.
  std::string enemyUsername;
  int state = 0;  // 0 waiting for the opponent, 1 a new challenge, 2 or more the player's turn, negative ended.
  std::string map;
  std::string timeInteracted = "0";
  std::string matchName;

  bool operator==(const AsyncMatch&) const = default;
};

}  // namespace pg
