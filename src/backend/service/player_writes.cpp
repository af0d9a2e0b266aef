/*
 * Carries out the writes of players and keeps the books on matches that follow from them. A match
 * has an entry on each side, and the records below matchTurns note what has happened in its
 * current turn: ApplyWrite and RemoveMatch add notes, ApplyFileWrite clears them when a turn file
 * is put, and IsResultDue reads them. RedeemBonusCode stands apart and pays gifts, with a record
 * for each player and code.
 */
#include "backend/service/player_writes.h"

#include <algorithm>

#include "backend/client/crypto.h"
#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "backend/service/database.h"
#include "backend/service/live_data.h"
#include "backend/service/seasons.h"
#include "backend/service/stored_files.h"
#include "base/text.h"

namespace pg::backend {
namespace {

// What has happened in the current turn of a match, which the next move forgets: "left <user id>" for a player who
// closed its side, "result <user id>" for a player who has been sent a result.
std::string TurnNotes(const std::string& oneUserId, const std::string& otherUserId) {
  // Both sides share this node, so the notes rely on MatchName giving the same name for either
  // order of the ids.
  return "matchTurns/" + MatchName(oneUserId, otherUserId);
}
std::string TurnNote(const std::string& owner, const std::string& other, std::string_view what) {
  return fmt::format("{}/{} {}", TurnNotes(owner, other), what, owner);
}

// Whether the path is "matches/<user id>/<other>". Most writes are not, which the first key tells cheaply.
bool IsMatch(const std::vector<std::string>& keys, const std::string& path) {
  static const std::string first(SplitPath(paths::Matches("u")).front());
  return keys.size() == 3 && keys[0] == first && path == paths::Match(keys[1], keys[2]);
}

// An entry that does not parse counts as not running. The states are compared by order, so
// kWaiting and those above it count as running.
bool IsRunning(Database& database, const std::string& owner, const std::string& other) {
  const auto entry = MatchEntry::Parse(database.TextAt(paths::Match(owner, other)));
  return entry && entry->state >= MatchEntry::kWaiting;
}

void WriteMatch(Database& database, const std::string& writer, const std::string& owner, const std::string& other,
                const Value& value) {
  database.Set(paths::Match(owner, other), value);
  const auto entry = MatchEntry::Parse(ToText(value));
  // Ending a match is not a move. Nor is a new turn the writing of entries, which a player may repeat at will: a turn
  // begins with its file.
  if (entry && entry->state >= MatchEntry::kWaiting) {
    database.Set(paths::MatchTimestamp(MatchName(owner, other), entry->map), ToUnixMilliseconds(database.Now()));
  }
  // Only the owner of an entry that somebody else wrote needs to hear of it.
  if (writer != owner) database.Push(owner, "match");
}

void RemoveMatch(Database& database, const std::string& writer, const std::string& owner, const std::string& other) {
  // Read before the removal, as the map in the entry is needed afterwards to find the match's
  // time. Without an entry no note is made, so "left" tells that there was a side to close.
  const auto value = database.ValueAt(paths::Match(owner, other));
  if (!value) return;
  // A game may close its own side before it sends the opponent the result.
  if (writer == owner && IsRunning(database, other, owner)) database.PutRecord(TurnNote(owner, other, "left"), 1);
  database.Remove(paths::Match(owner, other));
  const auto entry = MatchEntry::Parse(ToText(*value));
  // Once neither side has an entry, the notes and the time go too, so that a later match of the
  // two does not start with them.
  if (!database.ValueAt(paths::Match(other, owner))) {
    database.EraseRecord(TurnNotes(owner, other));
    if (entry) database.Remove(paths::MatchTimestampNode(MatchName(owner, other), entry->map));
  }
}

}  // namespace

bool IsMatchRunning(Database& database, const std::string& oneUserId, const std::string& otherUserId) {
  return IsRunning(database, oneUserId, otherUserId) && IsRunning(database, otherUserId, oneUserId);
}

// Say b closes its side and then sends a result to a. The entry of a still runs, and "left b"
// stands in for the missing entry of b, so the result is due if a turn file is there. Sending it
// notes "result a", which refuses a second one until the next turn file clears the notes.
bool IsResultDue(Database& database, const std::string& recipient, const std::string& sender) {
  const bool senderSide = database.ValueAt(paths::Match(sender, recipient)).has_value() ||
                          !database.Record(TurnNote(sender, recipient, "left")).empty();
  // Looked for in both directions, as the turn file may have come from either player.
  const auto hasFile = [&](const std::string& to, const std::string& from) {
    return database.store.Get(Table::files, paths::MatchTurnFile(to, from)).has_value();
  };
  return IsRunning(database, recipient, sender) && senderSide &&
         (hasFile(recipient, sender) || hasFile(sender, recipient)) &&
         database.Record(TurnNote(recipient, sender, "result")).empty();
}

std::string RecipientOfSending(const std::string& userId, const Request& request) {
  // Most writes go elsewhere, which the first key tells cheaply.
  static const std::string messages = paths::Messages("u").substr(0, paths::Messages("u").find('/') + 1);
  // Cuts the path after its first key, so "matches/u" leaves "matches/".
  static const std::string matches = paths::Matches("u").substr(0, paths::Matches("u").find('/') + 1);
  const std::string& path = request.target;
  if (request.operation != Operation::set || (!path.starts_with(messages) && !path.starts_with(matches))) return {};
  const auto keys = Split(path, '/');
  // A write below the player's own id sends nothing to anybody else.
  if (keys.size() != 3 || keys[1] == userId) return {};
  if (request.target == paths::MatchMessage(keys[1], userId)) return keys[1];
  if (!IsMatch(keys, request.target) || keys[2] != userId) return {};
  const auto entry = MatchEntry::Parse(ToText(request.value));
  // Only a new challenge counts as sending; an entry in another state, such as a turn handed back,
  // gives an empty string.
  return entry && entry->state == MatchEntry::kChallenged ? keys[1] : std::string();
}

void ApplyFileWrite(Database& database, const std::string& userId, const Request& request, std::int64_t quotaBytes) {
  if (request.operation == Operation::deleteFile) return DeletePlayerFile(database, request.target);
  PutPlayerFile(database, userId, request.target, request.bytes, quotaBytes);
  const auto keys = Split(request.target, '/');
  // The last key must be the uploader, so a turn begins only with a file that the player puts
  // under its own id.
  if (keys.size() == 3 && keys[2] == userId && request.target == paths::MatchTurnFile(keys[1], userId)) {
    database.EraseRecord(TurnNotes(keys[1], userId));
  }
}

void ApplyWrite(Database& database, const std::string& userId, const Request& request) {
  const auto keys = Split(request.target, '/');
  const bool isMatch = IsMatch(keys, request.target);
  if (request.operation == Operation::remove) {
    return isMatch ? RemoveMatch(database, userId, keys[1], keys[2]) : database.Remove(request.target);
  }
  if (isMatch) return WriteMatch(database, userId, keys[1], keys[2], request.value);
  // A result for another player uses up the one that this turn allows. The message itself is
  // written by the Set at the end.
  if (keys.size() == 3 && keys[1] != userId && request.target == paths::MatchMessage(keys[1], userId)) {
    database.PutRecord(TurnNote(keys[1], userId, "result"), 1);
  }
  static const std::string allMapsBoard = paths::AllMapsBoard() + '/';
  if (request.target.starts_with(allMapsBoard)) {
    // Runs while the board still holds the old value, which the Set below replaces. A value that
    // is not a number counts as 0.
    CountWinnings(database, userId, keys.back(), ToNumber(request.value).value_or(0));
  }
  database.Set(request.target, request.value);
}

std::string_view RedeemBonusCode(Database& database, const LiveData& data, const std::string& userId,
                                 const std::string& code) {
  // Trims and folds as LoadBonusCodes does, or the code would not match its key.
  const auto known = data.bonusCodes.find(FoldCase(TrimBlanks(code)));
  if (known == data.bonusCodes.end()) return kBonuscodeInvalid;
  const auto record = [&](const std::string& folded) { return fmt::format("redeemed/{}/{}", userId, Digest(folded)); };
  const auto redeemed = [&](const std::string& folded) { return !database.Record(record(folded)).empty(); };
  // The records hold only digests, which cannot be folded anew, so a redemption under an old
  // folding is found by trying each of them.
  if (redeemed(known->first) || std::ranges::any_of(known->second.oldFoldings, redeemed)) return kBonuscodeUsed;

  database.PutRecord(record(known->first), ToUnixMilliseconds(database.Now()));
  // The random key gives the gift a message of its own, so that it does not replace another one
  // still waiting in the inbox.
  database.Set(paths::GiftMessage(userId, RandomHex(6)), known->second.gift);
  database.Push(userId, "gift");
  return kBonuscodeSuccess;
}

}  // namespace pg::backend
