#include "backend/service/access.h"

#include <algorithm>

#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "backend/client/records.h"
#include "backend/service/database.h"
#include "backend/service/refusal.h"
#include "backend/service/seasons.h"
#include "base/text.h"

namespace pg::backend {
namespace {

class Rules {
 public:
  Rules(Database& database, const std::string& me, const Request& request)
      : database(database), me(me), request(request), keys(Split(request.target, '/')) {}

  bool Allow() const {
    using enum Operation;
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
    return Within("users/@") || Is("users/*/username") || Within("skins/*") || Within("ghosts") ||
           Within("friends/@") || Within("matches/@") || Within("messages/@") || Within("IAP") ||
           Within("ghostsQuickplayStarter") || (Within("matches timestamp/*") && PlaysIn(keys[1]));
  }

  bool MayWrite() const {
    if (Is("usernames/*")) return MayWriteName(keys[1]);
    if (Is("Highscore/*/*/*/*")) return MayWriteScore(keys[4]);
    if (Within("users/@/username")) return Is("users/@/username") && (Removes() || IsName(Text()));
    if (Within("users/@/*")) return keys[2] != "LastSeason";
    if (Is("tokens/@")) return true;
    if (Is("skins/@/*")) return Removes() || Expect(Text().empty() || IsValidIdentifier(Text()), "an item key");
    if (IsOwnGhost("ghosts")) return Removes() || IsNumber();
    if (Is("friends/@/invites/*")) return Removes();
    if (Is("friends/*/invites/@")) return !Removes() && IsOther(keys[1]);
    if (Is("friends/@/friends/*")) return MayWriteFriend(keys[3]);
    if (Is("friends/*/friends/@")) return MayWriteFriend(keys[1]);
    if (Is("matches/@/*")) return MayWriteMatch(keys[2]);
    if (Is("matches/*/@")) return MayWriteMatch(keys[1]);
    if (Within("matches timestamp/*")) return Removes() && PlaysIn(keys[1]);
    if (Is("messages/@/*")) return Removes() || IsOwnAbandonment(keys[2]);
    if (Is("messages/*/*")) return !Removes() && IsResultForOpponent(keys[1], keys[2]);
    return false;
  }

  bool MayDownload() const { return Within("Content") || Within("Highscore") || Within("Ghosts") || Is("Matches/@/*"); }

  bool MayChangeFile() const {
    if (Is("Matches/@/*")) return request.operation == Operation::deleteFile;
    if (Is("Matches/*/@")) return IsOther(keys[1]);
    return Is("Highscore/*/*/@") || (IsOwnGhost("Ghosts") && !Within("Ghosts/QuickPlayBackup"));
  }

  bool MayWriteName(const std::string& name) const {
    if (Removes()) return !database.ValueAt(request.target) || Holds(name);
    if (Text() != me || !IsName(name)) return false;
    Require(!database.IsNameTaken(name, me), ErrorCode::nameTaken, "Another player has this name");
    return true;
  }

  bool MayWriteScore(const std::string& name) const {
    if (!Holds(name)) return false;
    if (Removes()) return true;
    if (!IsNumber()) return false;
    // The service keeps the season's score; a player only carries it over to a new name.
    const bool season = request.target == paths::BoardEntry(paths::SeasonBoard(), name);
    return !season || ToNumber(request.value) == ScoreOf(database, paths::SeasonBoard(), me);
  }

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

  bool IsResultForOpponent(const std::string& other, const std::string& key) const {
    return request.target == paths::MatchMessage(other, me) &&
           (database.ValueAt(paths::Match(other, me)) || database.ValueAt(paths::Match(me, other))) &&
           Expect(InboxEntry::Parse(key, Text()).has_value(), "a match result");
  }

  // In a race the start position comes before the user; in other modes a hole may come after.
  bool IsOwnGhost(const std::string& root) const {
    if (Within(root + "/Royale")) return Is(root + "/Royale/*/*/@");
    return Is(root + "/*/*/@") || Is(root + "/*/*/@/*");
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
    return steps.size() <= keys.size() && std::equal(steps.begin(), steps.end(), keys.begin(), matches);
  }
  bool Is(std::string_view pattern) const {
    return std::ranges::count(pattern, '/') + 1 == std::ssize(keys) && Within(pattern);
  }

  bool Removes() const { return request.operation == Operation::remove; }
  std::string Text() const { return ToText(request.value); }
  bool Holds(const std::string& name) const { return database.TextAt(paths::Username(name)) == me; }
  bool IsOther(const std::string& userId) const { return IsValidUserId(userId) && userId != me; }

  // These three refuse with a reason of their own instead of giving false.
  static bool Expect(bool wellFormed, std::string_view what) {
    Require(wellFormed, ErrorCode::malformed, fmt::format("The value is not {}", what));
    return true;
  }
  bool IsNumber() const { return Expect(ParseInt(Text()).has_value(), "an integer"); }
  static bool IsName(const std::string& name) {
    RequireDisplayName(name);
    return true;
  }

  Database& database;
  const std::string& me;
  const Request& request;
  std::vector<std::string> keys;
};

}  // namespace

void RequireDisplayName(const std::string& name) {
  Require(IsValidDisplayName(name), ErrorCode::invalidName,
          "A name has 3 to 20 characters, without blanks, control characters or path characters");
}

void CheckAccess(Database& database, const std::string& userId, const Request& request) {
  if (Rules(database, userId, request).Allow()) return;
  Require(!userId.empty(), ErrorCode::notSignedIn, "Nobody is signed in");
  throw Refusal{{ErrorCode::forbidden, fmt::format("Access to \"{}\" is refused", request.target)}};
}

}  // namespace pg::backend
