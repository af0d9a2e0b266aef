#pragma once

#include <array>
#include <string>
#include <string_view>

// Every path of the database tree and of the file storage. An argument that cannot be a key (empty, or with a '/')
// gives a path that every request refuses, so foreign text never reaches another node. `mode` is a game mode's name.
namespace pg::backend::paths {

using Text = std::string_view;

// The game's modes and the kinds of worn items, as keys spell them.
inline constexpr std::array kModes{"Total", "Single", "Race", "AsyncClassic", "Campaign", "QuickPlay", "Royale"};
inline constexpr std::array kSkinTypes{"Ball", "Hat", "Trail"};
// The developer tools try the service with a map and mode of their own, which no course has.
inline constexpr Text kTrialMap = "firstMap";
inline constexpr Text kTrialMode = "egal";
inline constexpr Text kTrialBoardMap = "testMap";

std::string Usernames();
std::string Username(Text name);  // -> user id

std::string User(Text uid);
std::string UserName(Text uid);  // -> display name
std::string UserCoins(Text uid);
std::string UserDiamonds(Text uid);
std::string UserXp(Text uid);
std::string UnlockedSkin(Text uid, Text itemKey);
std::string UnlockedCampaignLevel(Text uid, Text level);
std::string ActivePacks(Text uid);
std::string ActivePack(Text uid, Text pack);  // -> end in Unix seconds
std::string DisabledPacks(Text uid);
std::string DisabledPack(Text uid, Text pack);  // -> 1 bought, 0 expired
std::string LastSeasonPlacement(Text uid);

std::string PushToken(Text uid);
std::string Skins(Text uid);
std::string WornSkin(Text uid, Text skinType);  // -> item key; empty for no hat

std::string Invites(Text uid);
std::string Invite(Text receiver, Text sender);
std::string Friends(Text uid);
std::string Friend(Text uid, Text other);

std::string Matches(Text uid);
std::string Match(Text uid, Text other);  // -> MatchEntry
std::string MatchTimestampNode(Text matchName, Text map);
std::string MatchTimestamp(Text matchName, Text map);  // -> last move in Unix milliseconds

std::string Messages(Text uid);
std::string MatchMessage(Text uid, Text other);  // -> InboxEntry, as the next two
std::string GiftMessage(Text uid, Text giftId);
std::string SeasonRewardMessage(Text uid);

// A board maps display names to numbers. Below each root lie maps, and below each map its boards.
inline constexpr Text kTotalColumn = "Total";
inline constexpr Text kCampaignColumn = "Campaign";
inline constexpr Text kAllMaps = "1 Total Amount";  // These two lie among the quick-play maps.
inline constexpr Text kThisSeason = "2SeasonAmount";
std::string ClassicBoards();
std::string CampaignBoards();
std::string QuickPlayBoards();
std::string Board(Text root, Text map, Text column);
std::string ClassicBoard(Text map, Text mode = kTotalColumn);
std::string CampaignBoard(Text level, Text mode = kCampaignColumn);
std::string QuickPlayBoard(Text map, Text column = kTotalColumn);
std::string AllMapsBoard(Text column = kTotalColumn);
std::string SeasonBoard();
std::string BoardEntry(Text board, Text name);

std::string LastMatchPoolEntry(Text mode, Text map, Text uid);
std::string HolePoolEntry(Text mode, Text map, Text uid, int hole);
std::string QuickPlayPool(Text map);
std::string QuickPlayStarterPool(Text map);
std::string RoyalePool(Text map);
std::string RoyalePoolEntry(Text map, int startPosition, Text uid);

std::string Packs();
std::string PublicPacks();
std::string PublicPack(Text pack);
std::string PrivatePack(Text pack);

std::string SeasonRewards();
std::string SeasonTimestamp();  // -> end of the season in Unix milliseconds
std::string SeasonRewardTable();

// Storage.
inline constexpr Text kBackupGhostName = "cell";
std::string HighscoreGhostFile(Text map, Text mode, Text uid);
std::string LastMatchGhostFile(Text mode, Text map, Text uid);
std::string HoleGhostFile(Text mode, Text map, Text uid, int hole);
std::string BackupGhostFile(Text mode, Text map, Text name = kBackupGhostName);
std::string RoyaleGhostFile(Text map, int startPosition, Text uid);
std::string MatchTurnFile(Text recipient, Text sender);
std::string PackImageFile(Text pack);

}  // namespace pg::backend::paths
