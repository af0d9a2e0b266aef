#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace pg::backend {

// `bytes` random bytes as lower-case hexadecimal digits.
std::string RandomHex(std::size_t bytes);
// A one-way digest in hexadecimal: the form in which a token is stored.
std::string Digest(std::string_view data);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

enum class PasswordCost { interactive, minimal };  // `minimal` protects nothing and is for tests.
// Argon2id. Gives the empty text when there is not enough memory.
std::string HashPassword(std::string_view password, PasswordCost cost);
bool VerifyPassword(std::string_view password, const std::string& hash);

// A device proves its identity with a one-time code: its public key, the time and a nonce, signed.
struct PlatformCode {
  std::string publicKey;
  DateTime issued;
  std::string nonce;
};
std::string NewPlatformSeed();
bool IsPlatformSeed(std::string_view seed);
// The empty text if `seed` is none.
std::string SignPlatformCode(std::string_view seed, DateTime now);
// Checks form and signature; age and reuse are for the caller to judge.
std::optional<PlatformCode> VerifyPlatformCode(std::string_view code);

}  // namespace pg::backend
