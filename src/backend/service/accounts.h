#pragma once

#include <optional>
#include <string>

#include "backend/client/account.h"

namespace pg::backend {

class Database;

// Accounts and the ways into them. Tokens are stored only as digests and passwords as hashes, which the caller makes.
// The Require functions throw Refusal.
class Accounts {
 public:
  explicit Accounts(Database& database) : database(database) {}

  // Gives the new user id.
  std::string Create();
  Account Describe(const std::string& userId);
  void SetDisplayName(const std::string& userId, const std::string& name);
  // Also frees its names and erases what the tree holds under its id.
  void Delete(const std::string& userId);

  std::string StartSession(const std::string& userId);
  // The user id behind a session token; empty if there is none.
  std::string Authenticate(const std::string& token);
  void EndSession(const std::string& token);

  static void RequireEmail(const std::string& email);
  static void RequireNewPassword(const std::string& password);
  // Empty if nobody has the address, in any letter case. Of accounts from before whose addresses only now fold alike,
  // the one whose address is the most alike.
  std::string OwnerOfEmail(const std::string& email);
  std::string PasswordHash(const std::string& userId);
  void AddEmail(const std::string& userId, const std::string& email, const std::string& passwordHash);
  // Files every address under its folding of today. An address that now folds like another account's keeps its old
  // places, where OwnerOfEmail still finds it.
  void RefoldEmails();

  // Checks and uses up a one-time code; gives the public key that it proves.
  std::string RedeemPlatformCode(const std::string& code);
  std::string OwnerOfPlatformKey(const std::string& publicKey);
  bool HasPlatformKey(const std::string& userId);
  void AddPlatformKey(const std::string& userId, const std::string& publicKey);

  // Gives the token for the mail.
  std::string StartReset(const std::string& userId);
  // Gives the user id behind a reset token that is still good.
  std::string RequireReset(const std::string& token);
  // Ends every session and every other reset of the account.
  void CompleteReset(const std::string& userId, const std::string& passwordHash);

  // Forgets reset tokens and one-time codes that are too old to matter.
  void ForgetExpired();

 private:
  // For whatever ends sign-ins: every process stops trusting the ones that it has kept.
  void ForgetSignIns();

  std::string IssueToken(std::string_view kind, const std::string& userId, std::int64_t note);

  Database& database;
};

}  // namespace pg::backend
