#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/game_harness.h"
#include "support/profile_writes.h"

// Killing the game after each save of an action and starting it again from what each kill left.
namespace pg {

// What the player has, as the profile and as the account hold it.
struct Holdings {
  int coins = 0, diamonds = 0, xp = 0;
  std::vector<std::string> items;
  std::string hat;                   // Worn.
  std::vector<std::string> levels;   // Of the campaign, unlocked.
  std::vector<std::string> chests;   // In the slots; the opening one is marked.
  std::vector<std::string> granted;  // Chests that wait to be opened.
  int freeRewardsClaimed = 0;
  bool freeRaceTaken = false;
  std::vector<std::string> levelBests;  // "<level> <points>", from this device's record of each campaign level.

  bool operator==(const Holdings&) const = default;
};

std::string Describe(const Holdings& holdings);
Holdings InProfile(GameHarness& game);
// The part of the holdings that the account keeps.
Holdings OnAccount(GameHarness& game, const std::string& id);
Holdings AccountPart(Holdings holdings);

// Kills the game and keeps the backend's files as they are, so that each later start can begin from them afresh.
class BackendAtRest {
 public:
  explicit BackendAtRest(GameHarness& game);
  BackendAtRest(const BackendAtRest&) = delete;
  BackendAtRest& operator=(const BackendAtRest&) = delete;

  // Starts `game` again from the data folder `kept`, as a kill left it, with the backend as it was.
  void StartFrom(GameHarness& game, const std::filesystem::path& kept);
  void Restore();

 private:
  Surroundings& shared;
  TemporaryFolder kept;
};

// How the game reaches the backend while the action is done. Either way the account hears nothing of it.
enum class During {
  kOffline,
  kWritesFail,  // Online, for an action that needs the backend, but every write to it fails.
};

// A registered player with coins, a chest being unlocked and a second one waiting; the account knows it all.
class JourneyKills : public testing::Test {
 protected:
  void SetUp() override;

  // Does `action` and restarts the game as a kill after each of its saves would leave it. Each restart, once online,
  // holds what the player had before or after the action, and so does the account.
  void ExpectEveryKillToLeaveBeforeOrAfter(const std::function<void()>& action, During during = During::kOffline);
  // Within an action: the player sees it done, so a kill from here on must leave what it brings. Takes a copy of the
  // data folder as a kill right now leaves it.
  void Done();

  void CollectLevelUps();

  GameHarness game;
  std::string id;
  // What else each restart must hold once the account agrees; told whether the kill came after the action was done.
  std::function<void(bool done)> alsoAfterEachStart;

 private:
  ProfileSaves* saves = nullptr;
  std::optional<size_t> doneFrom;  // The first copy that must hold what the action brings.
};

}  // namespace pg
