#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "backend/client/account.h"

namespace pg::backend {

// Who this device is to the service, kept in a file across restarts.
class SignInState {
 public:
  // A file that is missing or damaged means that nobody is signed in.
  explicit SignInState(std::filesystem::path file);

  AccountRef Current() const { return current; }
  const std::string& Token() const { return token; }
  const std::string& PushToken() const { return pushToken; }

  // The one object of an account that this device has met.
  AccountRef Find(const std::string& userId) const;
  // Takes over what the service says about an account.
  void Update(const Account& account);
  void SignIn(const Account& account, std::string newToken);
  void SignOut();

 private:
  void Adopt(const Account& account, std::string newToken);
  void Load();
  void Save() const;

  std::filesystem::path file;
  std::map<std::string, std::shared_ptr<Account>> accounts;
  AccountRef current;
  std::string token;
  std::string pushToken;
};

}  // namespace pg::backend
