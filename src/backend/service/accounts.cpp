/*
 * Keeps accounts and the ways to sign in to them as records in the database. An account's own
 * fields lie below "accounts/<user id>", while index records lead from an e-mail address or a
 * platform key back to the user id; AddEmail and AddPlatformKey write both sides. Sessions and
 * resets are tokens made by IssueToken and filed under their digest. Authenticate answers from the
 * sign-ins remembered in the database object before it looks at the records, so whatever erases
 * sessions has to call ForgetSignIns as well.
 */
#include "backend/service/accounts.h"

#include <algorithm>
#include <utility>

#include "backend/client/crypto.h"
#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "backend/service/balances.h"
#include "backend/service/database.h"
#include "backend/service/inbox_claims.h"
#include "backend/service/old_folding.h"
#include "backend/service/refusal.h"
#include "base/log.h"
#include "base/text.h"

namespace pg::backend {
namespace {

constexpr std::size_t kUserIdBytes = 12;
constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kMinPasswordBytes = 6;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::chrono::hours kResetLifetime{1};
// Either way, because a device's clock may be ahead.
constexpr std::chrono::minutes kPlatformCodeLifetime{10};

// The value is the time when the session began, not an expiry as in the two below.
constexpr char kSessions[] = "sessions";
constexpr char kResets[] = "resets";              // -> expiry
constexpr char kUsedCodes[] = "usedCodes";        // -> expiry
constexpr char kSignInsEnded[] = "signInsEnded";  // -> a random stamp, new whenever a sign-in ends
constexpr std::size_t kStampBytes = 8;

constexpr char kAccounts[] = "accounts";

std::string AccountKey(const std::string& userId) { return fmt::format("{}/{}", kAccounts, userId); }
std::string Field(const std::string& userId, const char* field) { return AccountKey(userId) + '/' + field; }
constexpr char kEmails[] = "emails";

// Folded before it is digested, so that spellings that differ only in case share one key.
std::string EmailKey(const std::string& email) { return fmt::format("{}/{}", kEmails, Digest(FoldCase(email))); }
// Where a database of before may have filed the address, from the oldest: what RefoldEmails keeps of them.
std::vector<std::string> OldEmailKeys(const std::string& email) {
  std::vector<std::string> keys;
  for (const auto fold : kOldFoldings) keys.push_back(fmt::format("{}/{}", kEmails, Digest(fold(email))));
  return keys;
}
std::string PlatformKey(const std::string& publicKey) { return "platformKeys/" + publicKey; }
// The common parent of an account's tokens of one kind; erasing it ends them all without knowing
// any of them.
std::string TokensOf(std::string_view kind, const std::string& userId) { return fmt::format("{}/{}", kind, userId); }

// A token is "<user id>-<secret>", so that all of an account's tokens lie together.
std::string OwnerOf(const std::string& token) {
  // "u12ab-9f" gives "u12ab". Text that is no valid id gives an empty owner, so it does not become
  // a step in a record's path.
  const std::string userId = token.substr(0, token.find('-'));
  return IsValidUserId(userId) ? userId : std::string();
}
std::string TokenKey(std::string_view kind, const std::string& token) {
  return TokensOf(kind, OwnerOf(token)) + '/' + Digest(token);
}

// Strict enough that an address cannot add a recipient or a header to a mail.
bool IsValidEmail(const std::string& email) {
  // Unsigned, because bytes from 0x80 up would be negative in a signed char and then count as
  // below the blank.
  const auto refused = [](unsigned char c) {
    return c <= ' ' || c == 0x7f || std::string_view("\"(),:;<>[\\]|/").find(c) != std::string_view::npos;
  };
  const auto parts = Split(email, '@');
  if (email.size() > kMaxEmailBytes || parts.size() != 2 || std::ranges::any_of(email, refused)) return false;
  const auto labels = Split(parts[1], '.');
  // The domain needs a dot and no empty label: "b.c" passes, "b" and "b..c" do not.
  return !parts[0].empty() && labels.size() > 1 && std::ranges::none_of(labels, &std::string::empty);
}

}  // namespace

std::string Accounts::Create() {
  // The letter keeps an id from ever sorting as a number.
  const std::string userId = 'u' + RandomHex(kUserIdBytes);
  database.PutRecord(Field(userId, "created"), ToUnixMilliseconds(database.Now()));
  return userId;
}

// The display name here is the account's own record, apart from the user name in the tree. An
// account is anonymous until it has an e-mail address or a platform key.
Account Accounts::Describe(const std::string& userId) {
  const std::string email = database.Record(Field(userId, "email"));
  return {.UserId = userId,
          .DisplayName = database.Record(Field(userId, "name")),
          .Email = email,
          .IsAnonymous = email.empty() && !HasPlatformKey(userId)};
}

void Accounts::SetDisplayName(const std::string& userId, const std::string& name) {
  database.PutRecord(Field(userId, "name"), name);
}

// The account's fields go late, since the address and the platform key read from them are needed
// to find the index records.
void Accounts::Delete(const std::string& userId) {
  for (const std::string& name : database.NamesOf(userId)) database.Remove(paths::Username(name));
  for (const auto path :
       {paths::User, paths::PushToken, paths::Skins, paths::Invites, paths::Friends, paths::Matches, paths::Messages}) {
    database.Remove(path(userId));
  }
  const std::string email = database.Record(Field(userId, "email"));
  std::vector<std::string> keys = OldEmailKeys(email);
  keys.push_back(EmailKey(email));
  for (const std::string& key : keys) {
    // Another account may hold an address that folds alike, so a key is erased only if it leads to
    // this user.
    if (database.Record(key) == userId) database.EraseRecord(key);
  }
  database.EraseRecord(PlatformKey(database.Record(Field(userId, "platformKey"))));
  database.EraseRecord(TokensOf(kSessions, userId));
  ForgetSignIns();
  database.EraseRecord(TokensOf(kResets, userId));
  database.EraseRecord(AccountKey(userId));
  database.EraseRecord(AppliedBalanceChanges(userId));
  database.EraseRecord(InboxClaims(userId));
}

// The caller gets the token in full, but the record holds only its digest, so it cannot be read
// back later. `note` becomes the record's value: the start of a session or the expiry of a reset.
std::string Accounts::IssueToken(std::string_view kind, const std::string& userId, std::int64_t note) {
  const std::string token = userId + '-' + RandomHex(kTokenBytes);
  database.PutRecord(TokenKey(kind, token), note);
  return token;
}

std::string Accounts::StartSession(const std::string& userId) {
  return IssueToken(kSessions, userId, ToUnixMilliseconds(database.Now()));
}

std::string Accounts::Authenticate(const std::string& token) {
  if (token.empty()) return {};
  SignIns& known = database.signIns;
  // Runs once for a database object: the first call gives the stored stamp to Check before
  // anything is looked up, and exchange sets the flag in the same step.
  if (!std::exchange(database.signInsChecked, true)) known.Check(database.Record(kSignInsEnded));
  if (const std::string* owner = known.Find(token)) return *owner;
  // Only a token with a record is remembered; an unknown one is looked up again each time.
  if (database.Record(TokenKey(kSessions, token)).empty()) return {};
  return known.Add(token, OwnerOf(token));
}

// Erasing the record alone would not do, as the token could still be found among the remembered
// sign-ins. Other sessions keep their records and are found through those again.
void Accounts::EndSession(const std::string& token) {
  database.EraseRecord(TokenKey(kSessions, token));
  ForgetSignIns();
}

// The stored stamp and the one in memory change together, so the first check in Authenticate is no
// longer needed and is marked as done.
void Accounts::ForgetSignIns() {
  const std::string stamp = RandomHex(kStampBytes);
  database.PutRecord(kSignInsEnded, stamp);
  database.signIns.Reset(stamp);
  database.signInsChecked = true;
}

void Accounts::RequireEmail(const std::string& email) {
  Require(!email.empty(), ErrorCode::missingEmail, "The e-mail address is missing");
  Require(IsValidEmail(email), ErrorCode::invalidEmail, "The e-mail address is not valid");
}

// The empty password is tested first, to be reported as missing and not as weak.
void Accounts::RequireNewPassword(const std::string& password) {
  Require(!password.empty(), ErrorCode::missingPassword, "The password is missing");
  Require(password.size() >= kMinPasswordBytes, ErrorCode::weakPassword, "A password has at least 6 characters");
}

std::string Accounts::OwnerOfEmail(const std::string& email) {
  std::vector<std::string> owners;
  std::vector<std::string> keys = OldEmailKeys(email);
  // The current key goes to the front, so its owner, if there is one, is also the answer when
  // nothing below decides.
  keys.insert(keys.begin(), EmailKey(email));
  for (const std::string& key : keys) {
    const std::string owner = database.Record(key);
    if (!owner.empty() && std::ranges::find(owners, owner) == owners.end()) owners.push_back(owner);
  }
  if (owners.size() < 2) return owners.empty() ? std::string() : owners.front();

  // Accounts of before whose addresses only now fold alike: the address that matches the most strictly is the one.
  const auto same = [&](const std::string& owner, auto fold) {
    return fold(database.Record(Field(owner, "email"))) == fold(email);
  };
  // If two accounts have addresses that differ only as "Ab" and "ab", the exact text picks between
  // them. "AB" matches neither and goes on to the old foldings.
  for (const std::string& owner : owners) {
    if (same(owner, [](const std::string& text) { return text; })) return owner;
  }
  for (const auto fold : kOldFoldings) {
    for (const std::string& owner : owners) {
      if (same(owner, fold)) return owner;
    }
  }
  return owners.front();
}

std::string Accounts::PasswordHash(const std::string& userId) { return database.Record(Field(userId, "password")); }

// Overwrites the index record whoever it led to, so the caller has to make sure first that the
// address is free. The password arrives already hashed.
void Accounts::AddEmail(const std::string& userId, const std::string& email, const std::string& passwordHash) {
  database.PutRecord(EmailKey(email), userId);
  database.PutRecord(Field(userId, "email"), email);
  database.PutRecord(Field(userId, "password"), passwordHash);
}

void Accounts::RefoldEmails() {
  for (const Entry& field : database.RecordsBelow(kAccounts)) {
    const auto keys = Split(field.path, '/');  // "<user id>/<field>"
    if (keys.size() != 2 || keys[1] != "email") continue;
    const std::string& userId = keys[0];
    const std::string email = ToText(field.value);
    const std::string owner = database.Record(EmailKey(email));
    // The account that has the new key keeps it. The other's old records stay, and OwnerOfEmail
    // still finds it by them.
    if (!owner.empty() && owner != userId) {
      LogWarning("The accounts {} and {} have e-mail addresses that now fold alike", owner, userId);
      continue;
    }
    // The new record is written before the old ones go, so the address always leads somewhere. A
    // second run finds its own user id here and changes nothing.
    database.PutRecord(EmailKey(email), userId);
    for (const std::string& old : OldEmailKeys(email)) {
      // An old folding may give the current key, and erasing that would undo the line above.
      if (old != EmailKey(email) && database.Record(old) == userId) database.EraseRecord(old);
    }
  }
}

std::string Accounts::RedeemPlatformCode(const std::string& text) {
  const auto code = VerifyPlatformCode(text);
  const DateTime now = database.Now();
  // At 12:00 a code passes if it was issued after 11:50 and before 12:10.
  Require(code && code->issued > now - kPlatformCodeLifetime && code->issued < now + kPlatformCodeLifetime,
          ErrorCode::invalidCredential, "The code is not valid, or the device's clock is wrong");
  const std::string used = fmt::format("{}/{}", kUsedCodes, code->nonce);
  Require(database.Record(used).empty(), ErrorCode::invalidCredential, "The code has been used");
  // The nonce is needed only until the code is too old to pass the check above; after that
  // ForgetExpired may drop it.
  database.PutRecord(used, ToUnixMilliseconds(code->issued + kPlatformCodeLifetime));
  return code->publicKey;
}

std::string Accounts::OwnerOfPlatformKey(const std::string& publicKey) {
  return database.Record(PlatformKey(publicKey));
}

bool Accounts::HasPlatformKey(const std::string& userId) {
  return !database.Record(Field(userId, "platformKey")).empty();
}

// Like AddEmail, this replaces an earlier owner of the key without asking.
void Accounts::AddPlatformKey(const std::string& userId, const std::string& publicKey) {
  database.PutRecord(PlatformKey(publicKey), userId);
  database.PutRecord(Field(userId, "platformKey"), publicKey);
}

std::string Accounts::StartReset(const std::string& userId) {
  return IssueToken(kResets, userId, ToUnixMilliseconds(database.Now() + kResetLifetime));
}

std::string Accounts::RequireReset(const std::string& token) {
  // A token without a record reads as 0, the start of 1970, and so fails as expired. The token is
  // not used up here; CompleteReset does that.
  const std::int64_t expiry = ParseInt64(database.Record(TokenKey(kResets, token))).value_or(0);
  Require(database.Now() < FromUnixMilliseconds(expiry), ErrorCode::invalidCredential,
          "This reset has been used or has expired");
  return OwnerOf(token);
}

// Ends every reset and session of the account, not just the one in use, so each device has to sign
// in again with the new password.
void Accounts::CompleteReset(const std::string& userId, const std::string& passwordHash) {
  database.PutRecord(Field(userId, "password"), passwordHash);
  database.EraseRecord(TokensOf(kResets, userId));
  database.EraseRecord(TokensOf(kSessions, userId));
  ForgetSignIns();
}

void Accounts::ForgetExpired() {
  // Only kinds whose value is an expiry belong in this list. Sessions hold their start, which lies
  // in the past, and would be erased at once.
  for (const std::string kind : {kResets, kUsedCodes}) {
    for (const Entry& entry : database.RecordsBelow(kind)) {
      // Paths from RecordsBelow are relative to the kind, so it is put in front again.
      if (ToNumber(entry.value) < ToUnixMilliseconds(database.Now())) database.EraseRecord(kind + '/' + entry.path);
    }
  }
}

}  // namespace pg::backend
