/*
 * Decides whether a request on the tree or on files may go ahead, by matching its slash-separated
 * target against path patterns. A Rules object serves one request: Allow picks a branch by
 * operation, and the branch answers true or false, or throws a Refusal that carries a reason of
 * its own. CheckAccess turns a plain false into a refusal, while AnyoneMayRead asks the same rules
 * for an asker with an empty id. Many rules compare the request with what is stored, so a change
 * of several steps, such as a new name, has to arrive in the order that they expect.
 */
#include "backend/service/access.h"

#include <algorithm>

#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "backend/client/records.h"
#include "backend/service/accounts.h"
#include "backend/service/course_list.h"
#include "backend/service/database.h"
#include "backend/service/player_writes.h"
#include "backend/service/refusal.h"
#include "backend/service/seasons.h"
#include "base/text.h"

namespace pg::backend {
namespace {

// MayWriteName compares with a strict less-than: an account with one name may claim a second, and
// one with two is refused a third.
constexpr std::size_t kNamesDuringAMove = 2;

// Holds references to its arguments and copies only the keys, so an instance must not outlive the
// call that it was made for.
class Rules {
 public:
  Rules(Database& database, const CourseList& courses, const std::string& me, const Request& request)
      : database(database), courses(courses), me(me), request(request), keys(Split(request.target, '/')) {}

  bool Allow() const {
    using enum Operation;
    // Reads come first because some are open without a sign-in. Past the next check `me` is not
    // empty, which the write rules need: an empty id would let '@' match an empty key.
    if (request.operation == get || request.operation == listen) return MayRead();
    if (me.empty()) return false;
    if (request.operation == getFile) return MayDownload();
    if (request.operation == putFile || request.operation == deleteFile) return MayChangeFile();
    return MayWrite();
  }

 private:
  bool MayRead() const {
    if (Within("usernames") || Within("Highscore") || Within("SeasonRewards")) return true;
    if (me.empty()) return false;
    // Within also admits whatever lies deeper. User u1 may read all below "users/u1", but of u2
    // just "users/u2/username", since Is fixes the length.
    return Within("users/@") || Is("users/*/username") || Within("skins/*") || Within("ghosts") ||
           Within("friends/@") || Within("matches/@") || Within("messages/@") || Within("IAP") ||
           Within("ghostsQuickplayStarter") || (Within("matches timestamp/*") && PlaysIn(keys[1]));
  }

  // The first pattern that fits decides, so the narrow ones stand before the wide ones.
  bool MayWrite() const {
    if (Is("usernames/*")) return MayWriteName(keys[1]);
    if (Is("Highscore/*/*/*/*")) return IsBoard(keys[1], keys[2], keys[3]) && MayWriteScore(keys[4]);
    // Within catches paths below the name too, so that "users/@/username/x" is refused here and
    // does not fall through to the next, wider rule.
    if (Within("users/@/username")) return Is("users/@/username") && (Removes() || IsHeldName(Text()));
    if (Within("users/@/*")) return keys[2] != "LastSeason";
    if (Is("tokens/@")) return true;
    if (Is("skins/@/*")) {
      ExpectKey(std::ranges::count(paths::kSkinTypes, keys[2]) > 0, "a kind of worn item");
      return Removes() || Expect(Text().empty() || IsValidIdentifier(Text()), "an item key");
    }
    if (IsOwnGhost("ghosts")) return Removes() || IsNumber();
    if (Is("friends/@/invites/*")) return Removes();
    // An invite is left in the other player's list under the asker's own id. The asker cannot take
    // it back; the line above lets the list's owner remove it.
    if (Is("friends/*/invites/@")) return !Removes() && IsOther(keys[1]);
    if (Is("friends/@/friends/*")) return MayWriteFriend(keys[3]);
    if (Is("friends/*/friends/@")) return MayWriteFriend(keys[1]);
    if (Is("matches/@/*")) return MayWriteMatch(keys[2]);
    if (Is("matches/*/@")) return MayWriteMatch(keys[1]);
    if (Within("matches timestamp/*")) return Removes() && PlaysIn(keys[1]);
    // Stands before the rule for other inboxes, so a player's own inbox is never judged as an
    // opponent's.
    if (Is("messages/@/*")) return Removes() || IsOwnAbandonment(keys[2]);
    if (Is("messages/*/*")) return !Removes() && IsResultForOpponent(keys[1], keys[2]);
    return false;
  }

  // Each root of the boards has its own columns; the totals of quick play lie among its maps.
  bool IsBoard(const std::string& root, const std::string& map, const std::string& column) const {
    bool known = false;
    if (root == "Classic") {
      known = (courses.Map(map) && IsMode(column)) || (map == paths::kTrialBoardMap && column == paths::kTotalColumn);
    } else if (root == "Campaign") {
      known = courses.CampaignLevel(map) && column == paths::kCampaignColumn;
    } else if (root == "QuickPlay") {
      // Totals and single maps share one column, so the map key alone tells them apart.
      const bool total = map == paths::kAllMaps || map == paths::kThisSeason;
      known = (total || courses.Map(map)) && column == paths::kTotalColumn;
    }
    return ExpectKey(known, "a board");
  }

  bool MayDownload() const { return Within("Content") || Within("Highscore") || Within("Ghosts") || Is("Matches/@/*"); }

  // Match files pass from one player to the other: u1 may put "Matches/u2/u1" while their match
  // runs, and u2 may download and delete it there but not put it.
  bool MayChangeFile() const {
    if (Is("Matches/@/*")) return request.operation == Operation::deleteFile;
    if (Is("Matches/*/@")) {
      return IsOther(keys[1]) && (request.operation == Operation::deleteFile || IsMatchRunning(database, keys[1], me) ||
                                  OpensMatchWithFriend(keys[1]));
    }
    if (Is("Highscore/*/*/@")) return ExpectKey(IsCourseAndMode(keys[1], keys[2]), "a course's best");
    return !Within("Ghosts/QuickPlayBackup") && IsOwnGhost("Ghosts");
  }

  // A change of name claims the new one, shows it, and then releases the old one. Removing a name
  // that is not registered is allowed, so a repeated release does no harm.
  bool MayWriteName(const std::string& name) const {
    if (Removes()) return !database.ValueAt(request.target) || (Holds(name) && IsNotShown(name));
    if (Text() != me || !IsName(name)) return false;
    Require(!database.IsNameTaken(name, me), ErrorCode::nameTaken, "Another player has this name");
    // One name, and a second while the player moves from the old to the new, which it releases last.
    Require(Holds(name) || database.NamesOf(me).size() < kNamesDuringAMove, ErrorCode::forbidden,
            "An account holds one name, and two while it changes them");
    return true;
  }

  // Needs the name to be held at this moment. When a player changes names, the new one must be
  // claimed before its scores are written, and the old scores removed before the old name is
  // released.
  bool MayWriteScore(const std::string& name) const {
    if (!Holds(name)) return false;
    if (Removes()) return true;
    if (!IsNumber()) return false;
    // The service keeps the season's score; a player only carries it over to a new name.
    const bool season = request.target == paths::BoardEntry(paths::SeasonBoard(), name);
    // If the asker's season score is 120, a write of 120 passes and one of 121 is refused.
    return !season || ToNumber(request.value) == ScoreOf(database, paths::SeasonBoard(), me);
  }

  // Serves both sides of a friendship, and each asks for the same stored invite. Both entries
  // therefore have to be written before that invite is removed.
  bool MayWriteFriend(const std::string& other) const {
    return IsOther(other) && (Removes() || database.ValueAt(paths::Invite(me, other)));
  }

  bool MayWriteMatch(const std::string& other) const {
    return IsOther(other) && (Removes() || Expect(MatchEntry::Parse(Text()).has_value(), "a match entry"));
  }

  bool IsOwnAbandonment(const std::string& key) const {
    const auto entry = InboxEntry::Parse(key, Text());
    return entry && entry->kind == InboxEntry::Kind::match && entry->match.state == MatchEntry::kAbandoned;
  }

  // The opponent pays out what it is sent, so only once for each turn of a match that both still play, and never in
  // place of a result that it has not collected yet.
  bool IsResultForOpponent(const std::string& other, const std::string& key) const {
    // The target must be the one key that belongs to this pair of players, so a second result
    // cannot be put beside the first under another key.
    if (request.target != paths::MatchMessage(other, me) || !IsResultDue(database, other, me)) return false;
    Require(!database.ValueAt(request.target), ErrorCode::forbidden, "A result waits to be collected");
    const auto entry = InboxEntry::Parse(key, Text());
    // Without a parsed entry this is false, which keeps the next line from reading `entry`.
    const bool given =
        entry && (entry->match.state == MatchEntry::kSurrendered || entry->match.state == MatchEntry::kDeclined);
    return Expect(given && courses.Map(entry->match.map), "a match result: -2 or -3 and a map of the game");
  }

  // In a race the start position comes before the user; in other modes a hole may come after.
  bool IsOwnGhost(const std::string& root) const {
    // Race ghosts have one key more before the user: "<root>/Royale/<map>/<start>/<user id>". They
    // are settled here, so that the general patterns below cannot take the start for a user id.
    if (Within(root + "/Royale")) {
      if (!Is(root + "/Royale/*/*/@")) return false;
      const CourseList::Course* course = courses.Map(keys[2]);
      return ExpectKey(course && IsIndexBelow(keys[3], course->startPositions), "a start of a race");
    }
    if (!Is(root + "/*/*/@") && !Is(root + "/*/*/@/*")) return false;
    const CourseList::Course* course = courses.AnyCourse(keys[2]);
    // Is has left four keys or five, and the fifth is the hole, counted from 0: a course of 18
    // holes takes 0 to 17. An unknown course has no holes to check against, so only the form
    // without one can pass.
    const bool hole = keys.size() == 4 || (course && IsIndexBelow(keys[4], course->holes));
    return ExpectKey(IsCourseAndMode(keys[2], keys[1]) && hole, "a ghost of a course");
  }

  bool IsCourseAndMode(const std::string& map, const std::string& mode) const {
    return (courses.AnyCourse(map) && IsMode(mode)) || (map == paths::kTrialMap && mode == paths::kTrialMode);
  }

  // Released, a name that the player is still shown by could pass to another, whom the player would then pass for.
  bool IsNotShown(const std::string& name) const {
    // The name is kept in two places, the tree and the account. Both must show another name before
    // this one can be released.
    const bool shown =
        database.TextAt(paths::UserName(me)) == name || Accounts(database).Describe(me).DisplayName == name;
    Require(!shown, ErrorCode::forbidden, fmt::format("The name \"{}\" is still shown as the player's", name));
    return true;
  }

  bool IsHeldName(const std::string& name) const {
    RequireDisplayName(name);
    RequireHeldName(database, me, name);
    return true;
  }

  static bool IsMode(const std::string& key) { return std::ranges::count(paths::kModes, key) > 0; }
  // In decimal, as the game writes it.
  static bool IsIndexBelow(const std::string& key, int count) {
    // Writing the number back refuses other spellings, such as "07" for 7, so that each index has
    // a single key.
    const auto index = ParseInt(key);
    return index && *index >= 0 && *index < count && std::to_string(*index) == key;
  }

  // The key is "<user id>,<user id>,<map>".
  bool PlaysIn(const std::string& key) const {
    const auto parts = Split(key, ',');
    return parts.size() == 3 && (parts[0] == me || parts[1] == me);
  }

  // In a pattern '*' stands for any key and '@' for the id of whoever asks.
  bool Within(std::string_view pattern) const {
    const auto steps = SplitPath(pattern);
    const auto matches = [this](std::string_view step, const std::string& key) {
      return step == "*" || key == (step == "@" ? me : step);
    };
    // The length is compared first because std::equal reads as many keys as there are steps. The
    // target may be longer, which makes this a prefix match.
    return steps.size() <= keys.size() && std::equal(steps.begin(), steps.end(), keys.begin(), matches);
  }
  bool Is(std::string_view pattern) const {
    return std::ranges::count(pattern, '/') + 1 == std::ssize(keys) && Within(pattern);
  }

  bool Removes() const { return request.operation == Operation::remove; }
  std::string Text() const { return ToText(request.value); }
  bool Holds(const std::string& name) const { return database.TextAt(paths::Username(name)) == me; }
  bool IsOther(const std::string& userId) const { return IsValidUserId(userId) && userId != me; }

  // A game of the previous version sends a challenge's file before its entries. Matches are between friends, which no
  // made-up id is.
  bool OpensMatchWithFriend(const std::string& other) const {
    // Entries in either direction rule this out, and both players must list each other as friends;
    // one side is not enough.
    return !database.ValueAt(paths::Match(other, me)) && !database.ValueAt(paths::Match(me, other)) &&
           database.ValueAt(paths::Friend(me, other)) && database.ValueAt(paths::Friend(other, me));
  }

  // These refuse with a reason of their own instead of giving false.
  static bool Expect(bool wellFormed, std::string_view what) {
    Require(wellFormed, ErrorCode::malformed, fmt::format("The value is not {}", what));
    return true;
  }
  bool ExpectKey(bool known, std::string_view what) const {
    Require(known, ErrorCode::malformed, fmt::format("\"{}\" is not {} of the game", request.target, what));
    return true;
  }
  bool IsNumber() const { return Expect(ParseInt(Text()).has_value(), "an integer"); }
  static bool IsName(const std::string& name) {
    RequireDisplayName(name);
    return true;
  }

  Database& database;
  const CourseList& courses;
  const std::string& me;
  const Request& request;
  std::vector<std::string> keys;
};

}  // namespace

void RequireDisplayName(const std::string& name) {
  Require(IsValidDisplayName(name), ErrorCode::invalidName,
          "A name has 3 to 20 characters, without blanks, control characters or path characters");
}

// The holder passes at once. Otherwise a name of someone else gives nameTaken, and a free one
// gives forbidden, which tells the player to claim it first.
void RequireHeldName(Database& database, const std::string& userId, const std::string& name) {
  if (database.TextAt(paths::Username(name)) == userId) return;
  Require(!database.IsNameTaken(name, userId), ErrorCode::nameTaken, "Another player has this name");
  throw Refusal{{ErrorCode::forbidden, fmt::format("The name \"{}\" has to be claimed first", name)}};
}

// The temporary empty id lives until the end of the statement, so Allow has to be called within
// it.
bool AnyoneMayRead(Database& database, const CourseList& courses, const Request& request) {
  return Rules(database, courses, "", request).Allow();
}

// Allow may already throw with a more exact reason. A plain false becomes notSignedIn for an empty
// id, as a sign-in might help, and forbidden for anyone else.
void CheckAccess(Database& database, const CourseList& courses, const std::string& userId, const Request& request) {
  if (Rules(database, courses, userId, request).Allow()) return;
  Require(!userId.empty(), ErrorCode::notSignedIn, "Nobody is signed in");
  throw Refusal{{ErrorCode::forbidden, fmt::format("Access to \"{}\" is refused", request.target)}};
}

}  // namespace pg::backend
