#pragma once

#include <memory>
#include <string>
#include <variant>

namespace pg::backend {

struct Account {
  std::string UserId;
  std::string DisplayName;
  std::string Email;
  bool IsAnonymous = false;  // A guest.
  bool operator==(const Account&) const = default;
};

// A client has one object per account and keeps it up to date, so accounts compare by identity.
using AccountRef = std::shared_ptr<const Account>;

struct EmailCredential {
  std::string email;
  std::string password;
};

struct PlatformCredential {
  std::string serverAuthCode;  // Good for one use.
};

using Credential = std::variant<EmailCredential, PlatformCredential>;

}  // namespace pg::backend
