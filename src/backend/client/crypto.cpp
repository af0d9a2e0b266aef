/*
 * Wraps libsodium to make random text, digests, password hashes and signed device codes, and to
 * turn bytes into hexadecimal or base64 and back. The functions that draw random numbers, hash,
 * sign or verify pass through StartSodium first, so callers need no set-up call. SignPlatformCode
 * and VerifyPlatformCode are the two ends of one format, "<public
 * key>/<milliseconds>/<nonce>/<signature>", so a change to one needs the same change in the other.
 */
#include "backend/client/crypto.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

#include "backend/client/names.h"
#include "base/log.h"
#include "base/text.h"

namespace pg::backend {
namespace {

template <std::size_t N>
using Bytes = std::array<unsigned char, N>;

constexpr std::size_t kNonceBytes = 16;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

// The static runs sodium_init once, at the first call. It gives 1 if the library was started
// before, which is as good as 0; only a negative result is a failure.
void StartSodium() {
  static const bool started = sodium_init() >= 0;
  if (!started) Fatal("There is no source of random numbers");
}

const unsigned char* Raw(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

template <class Container>
std::string ToHex(const Container& bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

template <std::size_t N>
std::optional<Bytes<N>> FromHex(std::string_view hex) {
  Bytes<N> bytes;
  // A shorter text would decode without an error and leave the last bytes unset, so the length
  // must match exactly: 32 bytes need 64 digits.
  if (hex.size() != 2 * N) return std::nullopt;
  if (sodium_hex2bin(bytes.data(), N, hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) return std::nullopt;
  return bytes;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  StartSodium();
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), bytes);
  return ToHex(random);
}

std::string Digest(std::string_view data) {
  StartSodium();
  Bytes<crypto_generichash_BYTES> digest;
  crypto_generichash(digest.data(), digest.size(), Raw(data), data.size(), nullptr, 0);
  return ToHex(digest);
}

std::string ToBase64(std::string_view bytes) {
  // The length counts a terminating zero: 3 bytes give 4 characters and room for 5.
  std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), Raw(bytes), bytes.size(), kBase64);
  text.pop_back();  // The terminator.
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // Four characters hold at most three bytes, so this is an upper bound. "TQ==" reserves 3 bytes
  // and decodes to 1, and the resize below cuts off the rest.
  std::string bytes(text.size() / 4 * 3, '\0');
  std::size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(), nullptr,
                        &length, nullptr, kBase64) != 0) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

std::string HashPassword(std::string_view password, PasswordCost cost) {
  StartSodium();
  const bool minimal = cost == PasswordCost::minimal;
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  const int status = crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                                           minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                           minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                           crypto_pwhash_ALG_ARGON2ID13);
  return status == 0 ? hash.data() : "";
}

// The hash text carries its own salt and cost, so hashes of either PasswordCost are checked alike.
// The empty text that a failed HashPassword gives matches no password.
bool VerifyPassword(std::string_view password, const std::string& hash) {
  StartSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewPlatformSeed() { return RandomHex(crypto_sign_SEEDBYTES); }

bool IsPlatformSeed(std::string_view seed) { return FromHex<crypto_sign_SEEDBYTES>(seed).has_value(); }

std::string SignPlatformCode(std::string_view seed, DateTime now) {
  StartSodium();
  const auto seedBytes = FromHex<crypto_sign_SEEDBYTES>(seed);
  if (!seedBytes) return {};
  Bytes<crypto_sign_PUBLICKEYBYTES> publicKey;
  Bytes<crypto_sign_SECRETKEYBYTES> secretKey;
  // The key pair follows from the seed alone, so a device shows the same public key in each of its
  // codes.
  crypto_sign_seed_keypair(publicKey.data(), secretKey.data(), seedBytes->data());

  const std::string claim = fmt::format("{}/{}/{}", ToHex(publicKey), ToUnixMilliseconds(now), RandomHex(kNonceBytes));
  Bytes<crypto_sign_BYTES> signature;
  crypto_sign_detached(signature.data(), nullptr, Raw(claim), claim.size(), secretKey.data());
  return claim + '/' + ToHex(signature);
}

std::optional<PlatformCode> VerifyPlatformCode(std::string_view code) {
  StartSodium();
  const auto parts = SplitPath(code);
  if (parts.size() != 4) return std::nullopt;
  const auto publicKey = FromHex<crypto_sign_PUBLICKEYBYTES>(parts[0]);
  const auto issued = ParseInt64(parts[1]);
  const auto nonce = FromHex<kNonceBytes>(parts[2]);
  const auto signature = FromHex<crypto_sign_BYTES>(parts[3]);
  // The fixed sizes that FromHex enforces matter here, because the signature check below reads
  // that many bytes through bare pointers.
  if (!publicKey || !issued || !nonce || !signature) return std::nullopt;

  // The signature covers the text as it was received, up to the last slash, and not a text rebuilt
  // from the parsed parts, which might be spelled differently.
  const std::string_view claim = code.substr(0, code.rfind('/'));
  if (crypto_sign_verify_detached(signature->data(), Raw(claim), claim.size(), publicKey->data()) != 0) {
    return std::nullopt;
  }
  // FromHex also takes upper-case digits; encoding again gives the key and the nonce one spelling,
  // so that they can be compared as text.
  return PlatformCode{ToHex(*publicKey), FromUnixMilliseconds(*issued), ToHex(*nonce)};
}

}  // namespace pg::backend
