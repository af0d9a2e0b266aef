#pragma once

// The keys of the profile's save file. A key that only one feature knows stands with that feature.
namespace pg::save_key {

inline constexpr char kAppVersion[] = "Application_Version";
inline constexpr char kConsent[] = "GDPR Compliance";
inline constexpr char kTutorialCompleted[] = "TutorialCompleted";
inline constexpr char kMusic[] = "Settings_Music";
inline constexpr char kSoundEffects[] = "Settings_SoundEffects";
inline constexpr char kMenuOcclusion[] = "MenuAO";

// Present from a login until the account's record has arrived.
inline constexpr char kRestorePending[] = "restorePending";
// The account whose progress the profile holds. Absent until the first sign-in, which takes over what is there.
inline constexpr char kProfileOwner[] = "profileOwner";
// What that account has yet to hear of the profile (account_backlog.h).
inline constexpr char kAccountBacklog[] = "accountBacklog";
// The changes of its balances that the account has yet to confirm, oldest first (account_backlog.h).
inline constexpr char kAccountChanges[] = "accountChanges";
// Whose changes these are to the service, and the number of the last one sent; both outlive the accounts.
inline constexpr char kAccountDevice[] = "accountDevice";
inline constexpr char kAccountChangeNumber[] = "accountChangeNumber";
// The number of the last claim of an inbox entry that this device has numbered (backend/client/inbox_claim.h).
inline constexpr char kInboxClaimNumber[] = "inboxClaimNumber";
// The balances whose value the account has not told since the login: the profile holds only what was earned here.
inline constexpr char kBalancesUnheard[] = "balancesUnheard";

inline constexpr char kXp[] = "currentXP";
inline constexpr char kRewardedLevel[] = "rewardedLevel";
// Levels above the rewarded one that another device's experience reached, and rewarded there.
inline constexpr char kLevelsRewardedElsewhere[] = "levelsRewardedElsewhere";
inline constexpr char kCoins[] = "currentCoins";
inline constexpr char kDiamonds[] = "currentDiamonds";
inline constexpr char kSkin[] = "currentSkin";
inline constexpr char kHat[] = "currentHat";
inline constexpr char kUnlockedSkins[] = "unlockedSkins";
inline constexpr char kNewSkins[] = "Skins_newSkins";
inline constexpr char kUnlockedCampaignLevels[] = "unlockedCampaignLevels";

inline constexpr char kChests[] = "myChests";
inline constexpr char kOpeningChest[] = "currentlyOpeningChest";
inline constexpr char kOpeningStart[] = "currentlyOpeningChestStartTime";
inline constexpr char kOpeningEnd[] = "currentlyOpeningChestEndTime";
inline constexpr char kOpeningAdsWatched[] = "currentlyOpeningChestAdsWatched";
// Counted among the names under `kChests`; absent in profiles of before, whose opening chest is the first of its kind.
inline constexpr char kOpeningSlot[] = "currentlyOpeningChestSlot";
inline constexpr char kFreeChest[] = "freeChest";
inline constexpr char kFurtherFreeChests[] = "furtherFreeChests";
inline constexpr char kOwedPrize[] = "owedChestPrize";
// The experience and coins of a match that has been summed up and not yet paid.
inline constexpr char kOwedMatchRewards[] = "owedMatchRewards";
// The diamonds, coins and chest that a race's place has won and that are not yet paid.
inline constexpr char kOwedRacePrize[] = "owedRacePrize";
// A campaign result that is owed with its match rewards: its level, the best that it writes to the level's record (0
// for none) and the level that its star opens ("" for none).
inline constexpr char kOwedCampaignResult[] = "owedCampaignResult";
inline constexpr char kFreeStuffLevel[] = "freeStuffLevel";
inline constexpr char kFreeStuffResetTime[] = "freeStuffResetTime";
inline constexpr char kFreeGameAvailable[] = "Royale_freeGameAvailable";

inline constexpr char kEnemyType[] = "currentEnemyType";
inline constexpr char kLastEnemy[] = "quickplay_lastEnemy";
inline constexpr char kLastMatches[] = "lastMatchesStatistic";
inline constexpr char kRank[] = "Ranking - myRank";
inline constexpr char kWins[] = "Ranking - myWins";
// True when the two above are of all time, as the player was not on the season's board; absent in profiles of before.
inline constexpr char kRankOfAllTime[] = "Ranking - allTime";
inline constexpr char kSeasonEnd[] = "seasonEndTime";
inline constexpr char kSeasonStartShown[] = "SeasonStartEventShown";
inline constexpr char kSeasonEndShown[] = "SeasonEndEventShown";
inline constexpr char kSeasonEndNotification[] = "SeasonEndNotification";
inline constexpr char kMessages[] = "messages";

inline constexpr char kUploadQueue[] = "needsUpload";
inline constexpr char kTurnQueue[] = "needsUploadAsync";
inline constexpr char kTurnQueueNumbers[] = "needsUploadAsyncValue";
inline constexpr char kTurnQueueMaps[] = "needsUploadAsyncMap";
inline constexpr char kTurnQueueStates[] = "needsUploadAsyncState";

}  // namespace pg::save_key
