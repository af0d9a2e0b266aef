#include "device/game_platform.h"

#include <utility>

#include "backend/client/crypto.h"
#include "base/files.h"
#include "base/log.h"

namespace pg::device {
namespace {

// The empty text on failure. A damaged key is never replaced: it may be the only way into an account.
std::string LoadOrMakeSeed(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    std::string seed = ReadFile(file).value_or("");
    if (backend::IsPlatformSeed(seed)) return seed;
    LogError("The identity in {} cannot be read", file.string());
    return {};
  }
  std::string seed = backend::NewPlatformSeed();
  if (!error) error = WriteFileAtomically(file, seed, {.ownerOnly = true});
  if (!error) return seed;
  LogError("Cannot store the identity in {}: {}", file.string(), error.message());
  return {};
}

}  // namespace

std::string GamePlatform::ServerAuthCode() const {
  return config.requestServerAuthCode ? backend::SignPlatformCode(seed, clock.Now()) : std::string();
}

void GamePlatform::Update() {
  for (const auto& done : std::exchange(waiting, {})) {
    if (active && !IsAuthenticated()) seed = LoadOrMakeSeed(keyFile);
    done(IsAuthenticated());
  }
}

}  // namespace pg::device
