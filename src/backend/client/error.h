#pragma once

#include <fmt/format.h>

#include <string>

namespace pg::backend {

// The numbers cross the wire: add new codes at the end.
enum class ErrorCode {
  offline,
  timedOut,
  unavailable,  // The service is there, but its database is not, for now.
  unusable,     // The embedded service cannot open its database.
  malformed,
  tooLarge,
  forbidden,
  notFound,
  tooManyAttempts,
  notSignedIn,
  localFile,  // The file to upload cannot be read, or the download cannot be written.
  invalidName,
  nameTaken,
  missingEmail,
  invalidEmail,
  emailAlreadyInUse,
  missingPassword,
  weakPassword,
  wrongPassword,
  userNotFound,
  invalidCredential,
  credentialAlreadyInUse,
  damaged,  // The embedded service cannot open its database, because the file is damaged.
  reused,   // A device's change came with a number that another of its changes has had (balance_change.h).
};
inline constexpr ErrorCode kLastErrorCode = ErrorCode::reused;

struct Error {
  ErrorCode code = ErrorCode::malformed;
  std::string message;  // For the log; never holds a password, token or code.
  std::string file;     // With `damaged`, the file on this device, for the player to find. It never crosses the wire.
};

}  // namespace pg::backend

template <>
struct fmt::formatter<pg::backend::Error> : formatter<string_view> {
  auto format(const pg::backend::Error& error, format_context& context) const {
    return formatter<string_view>::format(error.message, context);
  }
};
