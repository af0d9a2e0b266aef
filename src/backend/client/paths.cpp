/*
 * Spells the paths of database nodes and stored files as slash-separated text without a leading
 * slash. Below joins the steps, and Step checks each text key. Longer paths often extend the
 * result of another function, as UserCoins extends User, so a change to a parent moves what is
 * built on it. No function reports an error: a bad key shows only in the finished path, which
 * CheckForm tests with IsValidPath.
 */
#include "backend/client/paths.h"

#include <fmt/format.h>

#include "backend/client/names.h"

namespace pg::backend::paths {
namespace {

// An empty step makes the whole path invalid.
std::string Step(Text key) { return IsValidKey(key) ? '/' + std::string(key) : "/"; }
// Numbers skip the key check, since decimal digits with an optional minus sign are never empty and
// hold no '/': 3 gives "/3".
std::string Step(int number) { return fmt::format("/{}", number); }

// The fold appends from left to right, so the order of the arguments is the order of the steps.
// Only the keys are checked; the parent is copied as it is and may hold slashes. A refused key
// still leaves its '/', so UserCoins("") gives "users//coins" and not "users/coins", which would
// name the node of a user called "coins".
template <class... Keys>
std::string Below(Text parent, const Keys&... keys) {
  return (std::string(parent) + ... + Step(keys));
}

}  // namespace

std::string Usernames() { return "usernames"; }
std::string Username(Text name) { return Below(Usernames(), name); }

std::string User(Text uid) { return Below("users", uid); }
std::string UserName(Text uid) { return Below(User(uid), "username"); }
std::string UserCoins(Text uid) { return Below(User(uid), "coins"); }
std::string UserDiamonds(Text uid) { return Below(User(uid), "diamonds"); }
std::string UserXp(Text uid) { return Below(User(uid), "xp"); }
std::string UnlockedSkin(Text uid, Text itemKey) { return Below(User(uid), "unlockedSkins", itemKey); }
std::string UnlockedCampaignLevel(Text uid, Text level) { return Below(User(uid), "unlockedCampaignLevels", level); }
std::string ActivePacks(Text uid) { return Below(User(uid), "IAP", "packsActive"); }
std::string ActivePack(Text uid, Text pack) { return Below(ActivePacks(uid), pack); }
std::string DisabledPacks(Text uid) { return Below(User(uid), "IAP", "packsDisabled"); }
std::string DisabledPack(Text uid, Text pack) { return Below(DisabledPacks(uid), pack); }
std::string LastSeasonPlacement(Text uid) { return Below(User(uid), "LastSeason", kTotalColumn); }

std::string PushToken(Text uid) { return Below("tokens", uid); }
std::string Skins(Text uid) { return Below("skins", uid); }
std::string WornSkin(Text uid, Text skinType) { return Below(Skins(uid), skinType); }

std::string Invites(Text uid) { return Below("friends", uid, "invites"); }
// The sender is the key, so a second invite from the same player lands on the same node.
std::string Invite(Text receiver, Text sender) { return Below(Invites(receiver), sender); }
std::string Friends(Text uid) { return Below("friends", uid, "friends"); }
std::string Friend(Text uid, Text other) { return Below(Friends(uid), other); }

std::string Matches(Text uid) { return Below("matches", uid); }
std::string Match(Text uid, Text other) { return Below(Matches(uid), other); }
std::string MatchTimestampNode(Text matchName, Text map) {
  // Both parts form one step and are joined before the check: "m1" and "Hill" give "matches
  // timestamp/m1,Hill". A '/' in either spoils the whole path.
  return Below("matches timestamp", fmt::format("{},{}", matchName, map));
}
std::string MatchTimestamp(Text matchName, Text map) { return Below(MatchTimestampNode(matchName, map), "timestamp"); }

std::string Messages(Text uid) { return Below("messages", uid); }
// InboxEntry::Parse splits this key at the blank and reads the first word as the kind, so the
// wording here and there must change together. The same holds for the next two.
std::string MatchMessage(Text uid, Text other) { return Below(Messages(uid), fmt::format("match {}", other)); }
std::string GiftMessage(Text uid, Text giftId) { return Below(Messages(uid), fmt::format("gift {}", giftId)); }
std::string SeasonRewardMessage(Text uid) { return Below(Messages(uid), "SeasonReward"); }

// The roots hold a '/', so they can only be a parent in Below; as a key they would be refused.
std::string ClassicBoards() { return "Highscore/Classic"; }
std::string CampaignBoards() { return "Highscore/Campaign"; }
std::string QuickPlayBoards() { return "Highscore/QuickPlay"; }
std::string Board(Text root, Text map, Text column) { return Below(root, map, column); }
std::string ClassicBoard(Text map, Text mode) { return Board(ClassicBoards(), map, mode); }
std::string CampaignBoard(Text level, Text mode) { return Board(CampaignBoards(), level, mode); }
std::string QuickPlayBoard(Text map, Text column) { return Board(QuickPlayBoards(), map, column); }
std::string AllMapsBoard(Text column) { return QuickPlayBoard(kAllMaps, column); }
std::string SeasonBoard() { return QuickPlayBoard(kThisSeason); }
std::string BoardEntry(Text board, Text name) { return Below(board, name); }

std::string LastMatchPoolEntry(Text mode, Text map, Text uid) { return Below("ghosts", mode, map, uid); }
// One step below LastMatchPoolEntry for the same arguments, so a snapshot of that node contains
// its holes too.
std::string HolePoolEntry(Text mode, Text map, Text uid, int hole) { return Below("ghosts", mode, map, uid, hole); }
std::string QuickPlayPool(Text map) { return Below("ghosts/QuickPlay", map); }
std::string QuickPlayStarterPool(Text map) { return Below("ghostsQuickplayStarter/QuickPlay", map); }
std::string RoyalePool(Text map) { return Below("ghosts/Royale", map); }
std::string RoyalePoolEntry(Text map, int startPosition, Text uid) {
  return Below(RoyalePool(map), startPosition, uid);
}

std::string Packs() { return "IAP/packs"; }
std::string PublicPacks() { return Below(Packs(), "public"); }
std::string PublicPack(Text pack) { return Below(PublicPacks(), pack); }
std::string PrivatePack(Text pack) { return Below(Packs(), "private", pack); }

std::string SeasonRewards() { return "SeasonRewards"; }
std::string SeasonTimestamp() { return "SeasonRewards/SeasonTimestamp"; }
std::string SeasonRewardTable() { return "SeasonRewards/Total"; }

// Map comes before mode here, as on the boards, while the next three functions put mode first.
// Both are Text, so swapped arguments compile and give a well-formed path to another place.
std::string HighscoreGhostFile(Text map, Text mode, Text uid) { return Below("Highscore", map, mode, uid); }
std::string LastMatchGhostFile(Text mode, Text map, Text uid) { return Below("Ghosts", mode, map, uid); }
std::string HoleGhostFile(Text mode, Text map, Text uid, int hole) { return Below("Ghosts", mode, map, uid, hole); }
std::string BackupGhostFile(Text mode, Text map, Text name) { return Below("Ghosts/QuickPlayBackup", mode, map, name); }
std::string RoyaleGhostFile(Text map, int startPosition, Text uid) {
  return Below("Ghosts/Royale", map, startPosition, uid);
}
std::string MatchTurnFile(Text recipient, Text sender) { return Below("Matches", recipient, sender); }
std::string PackImageFile(Text pack) { return Below("Content/Packs/Images", fmt::format("{}.jpg", pack)); }

}  // namespace pg::backend::paths
