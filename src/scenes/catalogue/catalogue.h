#pragma once

#include <filesystem>
#include <map>

#include "game/profile/records.h"

namespace pg {

// One tier of the free rewards: coins, diamonds or a chest.
struct FreeReward {
  int coins = 0;
  int diamonds = 0;
  std::string chest;
  bool isFree = false;  // Otherwise it takes an advert.
};

// The prices, odds and rewards of the game, as content/catalogue states them. A service of the world.
struct Catalogue {
  std::vector<SkinPtr> items;
  std::map<std::string, std::string> itemNames;  // As the player reads them, by item key.
  std::vector<Chest> chests;
  std::vector<Level> courses;      // In menu order.
  std::vector<Level> specialMaps;  // Played only by one mode.
  std::vector<LevelCampaign> campaignLevels;
  std::vector<int> starsScoreNeeded;
  std::vector<MatchEvent> matchEvents;
  int baseXP = 0;
  std::vector<Rewards> levelRewards;  // By the level reached.
  std::vector<FreeReward> freeRewards;

  // Throws `DataError`, which names the file and the field.
  static Catalogue Load(const std::filesystem::path& folder);
};

// Loads the game's catalogue into the current world and offers its records as assets. A record takes its pictures and
// models from the other assets when it is first used.
void RegisterCatalogue();

}  // namespace pg
