#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "engine/core/singleton.h"
#include "game/profile/event_pack.h"
#include "game/profile/records.h"

namespace pg {

struct SaveDocument;

// A finished turn of a match between friends, with all that sending it needs.
struct TurnUpload {
  std::string enemy;
  int fileCount = 0;  // The number of its copy in the upload folder.
  std::string map;
  int state = 0;  // For the opponent's entry.

  bool operator==(const TurnUpload&) const = default;
};

// The player's profile and the state of the running game. It is created once and lives until the app ends. An
// operation that changes a lasting value saves it at once; a field that is written directly is not saved.
class BigManager : public Component {
 public:
  static inline Singleton<BigManager> singleton;

  static constexpr int kTopLevel = 20;

  std::string userID;  // Empty while nobody is signed in.
  std::string username;
  bool admin = false;
  bool settingMusic = true;
  bool settingSoundEffects = true;

  // The next match: filled before a course scene is loaded, and never saved.
  typeOfRecord currentLevelrecordType = typeOfRecord::HoleRecord;
  gameMode currentGameMode = gameMode::Total;
  std::string currentMap;
  std::string currentEnemy;  // A user id; empty for no opponent.
  std::string currentEnemyUsername;
  std::string currentEnemySkin;
  std::string currentEnemyHat;
  enemyType currentEnemyType = enemyType::random;
  bool usernameDownloaded = false;
  bool ghostDownloaded = false;
  bool usernamesDownloaded = false;
  bool skipIntro = false;
  bool newAsyncMatch = false;
  AsyncMatch currentAsyncMatch;
  LevelCampaignPtr currentCampaignLevel;
  bool testModeCustomSelection = false;
  std::vector<int> currentBahnenSelection;

  // Matches between friends. The four raw lists are aligned by index, and so are the two lists of friends.
  int depositFee = 100;
  std::vector<std::string> matchesAllName, matchesAllValue, matchesAllTime, matchesAllMatchName;
  std::vector<AsyncMatch> matchesNew, matchesWaiting, matchesYourTurn;
  std::vector<std::string> friendsList, friendsListNames;
  std::vector<std::string> friendInvites;

  // Quick play and seasons.
  std::vector<bool> lastMatches;  // The last ten, oldest first; true for a win or a tie.
  int winCoinsTotal = 0;
  int winRankTotal = 0;
  bool winRankAllTime = false;  // The two above are of all time: the player was not on the season's board.
  DateTime seasonEndTime;
  int lastSeasonPlacement = 0;  // 0 until it is loaded.
  bool seasonEndNotificationSet = false;

  // Dresses the menu ball; does nothing in a scene without a wardrobe.
  void LoadSkin(SkinType type, std::string key);
  void SaveStatistic(bool win);
  void SaveRanking();
  void StartTutorial();
  void SaveLevelUnlocks();
  // Mutes and unmutes as the two sound settings say.
  void ApplySoundSettings() const;

  // "1d 2h 5m"; empty once the date has passed. A date is an instant, so `utc` makes no difference.
  static std::string GetTimeLeftString(DateTime date, bool utc = true);
  static DateTime UnixTimeStampToDateTime(double unixTimeStamp, bool seconds);

  // ---- Experience, currencies and unlocks (big_manager_economy.cpp) ----

  TemplatePtr currentSkin;
  TemplatePtr currentHat;  // Null for none.
  int newSkins = 0;        // Level-ups since the shop's skins were last looked at.
  int coins = 0;
  int diamonds = 0;
  int currentLvl = 1;
  int currentXP = 0;
  int lastLvlXP = 0;      // The experience at which the current level began.
  int rewardedLevel = 1;  // The highest level whose reward has been paid.
  // Levels above `rewardedLevel` that another device reached first, so that this one owes only the levels between.
  std::vector<int> levelsRewardedElsewhere;
  std::vector<std::string> unlockedSkins;
  Vec3 bonusSpawn{0};  // Where the particles of the last reward start.
  int baseXP = 0;
  std::vector<int> xpToLevelUp = std::vector<int>(kTopLevel + 1);  // Entry i leads from level i to the next.
  std::vector<Rewards> levelRewards;                               // By the level reached.
  std::vector<std::string> unlockedCampaignLevels;
  std::vector<int> starsScoreNeeded;
  int diamondsToUnlockEarly = 25;

  // For a `currentXP` that comes from elsewhere; the levels in it count as rewarded.
  void CalculateLevelXP();
  // Raises the level by one at most.
  void AddXP(int xp);
  void LevelUp();
  int XpAtStartOf(int level) const;
  // Pays the coins and diamonds of a level that the experience covers, once. Gives whether it did.
  bool PayLevelReward(int level, Vec3 spawnpoint);

  // A debit has no lower bound: the caller checks the balance.
  void AddCoins(int coinsAdded, Vec3 spawnpoint);
  void AddDiamonds(int diamondsAdded, Vec3 spawnpoint);
  void RemoveCoins(int coinsAdded);
  void RemoveDiamonds(int diamondsAdded, const std::string& purchaseName);
  // A balance (account_field::kBalances) as the account has it, to which the changes that it has yet to confirm are
  // added; `confirmed` is the number of the change that the value includes, or 0. A value that comes while a change
  // of the balance may be on its way says nothing, and leaves the profile as it is: then this gives false. Levels
  // reached elsewhere count as rewarded.
  bool TakeAccountBalance(const std::string& balance, std::int64_t value, std::int64_t confirmed = 0);
  // False while the account has not told the balance since a login that could not read it.
  bool KnowsBalance(const std::string& balance) const;

  bool OwnsSkin(const std::string& key) const;
  void UnlockSkin(const Skin& skin) { UnlockSkin(skin.ItemKey()); }
  void UnlockSkin(const std::string& key);
  // For a caller that has appended `skin` to `unlockedSkins` itself.
  void SaveUnlockedSkins(const std::string& skin);
  // Only if the player's level allows it.
  void UnlockCampaignLevel(const std::string& lvl);
  // 0 for a name without a number.
  static int GetCampaignLevelNr(const std::string& levelName);
  void ResetProgress();

  // ---- Chests, free rewards and free entries (big_manager_chests.cpp) ----

  ChestPtr currentlyOpeningChest;
  // The place in `myChests` of the opening chest, as equal chests share one record; -1 for the first of its kind.
  int currentlyOpeningChestSlot = -1;
  DateTime currentlyOpeningChestStartTime;
  DateTime currentlyOpeningChestEndTime;
  int currentlyOpeningChestAdsWatched = 0;
  int maxAdsChestTimeReduction = 1;
  std::vector<ChestPtr> myChests;  // Null where the catalogue no longer has a saved chest.
  int maxChests = 4;
  bool freeChestSaved = false;  // A granted chest waits for the menu and a signed-in player.
  int freeStuffLevel = 0;       // Free rewards claimed in this cycle.
  DateTime freeStuffResetTime;
  DateTime freeGameAvailable;
  int freeMatchesWaitTime = 24;  // Hours.
  int raceRoyaleEntryFee = 25;   // Diamonds.
  EventPackPtr currentPackInPurchase;

  // The chest in `slot` of `myChests`, or with -1 the first chest of its kind there.
  bool StartOpeningChest(ChestPtr chest, int slot = -1);
  // -1 while no chest of the slots is opening.
  int OpeningChestSlot() const;
  // Where `chest` lies: in `slot` if it is there, else in the first slot that holds its kind; -1 in none.
  int SlotOf(const ChestPtr& chest, int slot) const;
  void SaveCurrentChest();
  void WatchedAdChestTimeReduction(ChestPtr currentChest);
  void RemoveCurrentChest();
  // False when the slots are full.
  bool AddChest(ChestPtr c);
  void AddTestChest(ChestPtr c) { AddChest(std::move(c)); }
  // Empties a slot, ending the opening if its chest was the one opening; the chests behind move up.
  void RemoveChest(int slot);
  void SaveChests();

  // Granted chests are shown one after another, each as soon as it can be.
  void OpenFreeChest(ChestPtr chest);
  void SaveFreeChest(ChestPtr chest);
  // The granted chest on the screen has been opened.
  void DeleteFreeChest();

  // A rolled prize is owed from the moment its chest is gone until it is paid, also across a restart
  // (big_manager_owed.cpp).
  void OwePrize(const Win& prize);
  void PayOwedPrize(Vec3 spawnpoint);
  // So are the experience and coins of a match, from the moment they are summed up; they add up until paid.
  void OweMatchRewards(int xp, int coinsEarned);
  void PayOwedMatchRewards(Vec3 spawnpoint);
  // And a race's prize, from the moment that the cup wins the place. A chest that the race holds is granted at once;
  // one that a start pays waits among the granted ones. False when nothing was owed.
  void OweRacePrize(int diamonds, int coins, const std::string& chest);
  bool PayOwedRacePrize(Vec3 spawnpoint, const ChestPtr& chestAtHand = nullptr);
  // And a campaign level's result, with its match rewards, from the save before its record is written. A start
  // forgets both where the best never reached the record, so that the run counts whole or not at all.
  void OweCampaignResult(const std::string& level, int best, const std::string& opens);
  void ForgetUnrecordedCampaignResult();
  void PayOwedCampaignResult();

  void FreeStuffLevelUp();
  void ResetFreeStuffTime();
  void FreeRoundStarted();
  void PurchasePackComplete();

  // ---- Local notifications (big_manager_notifications.cpp) ----

  void ScheduleLocalNotificationChest(const Chest& c, DateTime time);
  void ScheduleLocalNotificationFreestuff();
  void ScheduleLocalNotificationRaceRoyale();
  void ScheduleLocalNotificationSeasonEnds();
  void ScheduleLocalNotificationPackEnds(const EventPack& pack);
  void RemoveNotificationChest();
  void GetPendingLocalNotifications();

  // ---- Upload relay and retry queues (big_manager_uploads.cpp) ----

  bool reuploadActive = false;
  bool reuploadAsyncActive = false;
  std::vector<std::string> missingUpload;  // "<map> <mode> <strokes>", oldest first.
  // Failed turns, at most one per opponent, aligned by index.
  std::vector<std::string> missingUploadAsync;
  std::vector<int> missingUploadAsyncValue;
  std::vector<std::string> missingUploadAsyncMap;
  std::vector<int> missingUploadAsyncState;

  void UploadGhost(std::string map, gameMode mode, int score, bool delay);
  // Takes the map and the state from the current match, at once.
  void UploadMatchAsync(std::string enemy, bool delay);
  void DownloadGhost();

  // The gateway reports back with these. `mode` is a game mode's name.
  void UploadFailedAsync(const TurnUpload& turn);
  // The account holds a best of `strokes` on that map, ghost and board entry, or one at least as good.
  void RemoveSentCourseBests(const std::string& map, const std::string& mode, int strokes);
  // An entry that can never be sent.
  void RemoveQueuedCourseBest(const std::string& entry);
  // Leaves a newer turn against the same opponent in the queue.
  void RemoveQueuedTurn(const TurnUpload& turn);
  std::vector<TurnUpload> QueuedTurns() const;

  void Reupload();
  void ReuploadAsync();

 private:
  static constexpr std::chrono::minutes kFreeStuffCycle{60};

  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;

  Routine EquipOnMenuBall(SkinType type, std::string key);

  void RestoreEconomy();
  void ComputeLevel();
  bool NextLevelIsDue() const;
  int LevelOf(int xp) const;
  // Moves `rewardedLevel` over the levels rewarded elsewhere that follow it, and forgets those it has passed.
  void PassLevelsRewardedElsewhere();
  void SaveRewardedLevels(SaveDocument& saved) const;
  // The player's account follows the profile in that field as soon as it can (big_manager_gateway.cpp).
  void Mirror(const std::string& field) const;
  // Saves the balance and what the account is owed of it in one write; the caller has changed `balance`.
  void SaveBalance(const std::string& field, int balance, std::int64_t change) const;
  // Drawn at creation: the changes of balances made since may gather (account_backlog.h).
  std::string changeRun;

  void RestoreChests();
  void DropSlot(int slot);
  void SaveSlots(SaveDocument& profile) const;
  void RestoreGrants();
  void SaveFreeChests();
  void ShowFreeChest();
  Routine ShowFreeChestsInTurn();

  void ClearNotifications();
  Routine ScheduleSeasonEnd();

  void RestoreUploadQueues();
  void QueueCourseBest(const std::string& map, const std::string& mode, int score);
  void SaveTurnQueue(const std::vector<TurnUpload>& turns);
  void ScheduleReupload();
  void ScheduleReuploadAsync();
  Routine DrainCourseBests();
  Routine DrainTurns();

  // The gateway's side of the relay (big_manager_gateway.cpp).
  void SendCourseBest(const std::string& map, gameMode mode, int score);
  void SendTurn(const TurnUpload& turn);
  Routine ResendCourseBest();
  Routine ResendTurn(TurnUpload turn);

  std::vector<ChestPtr> freeChests;  // The first is on the screen, or next to be.
  RoutineHandle freeChestRoutine;
  RoutineHandle seasonEndRoutine;
  RoutineHandle courseBestDrain;
  RoutineHandle turnDrain;
  int courseBestsDequeued = 0;
};

}  // namespace pg
