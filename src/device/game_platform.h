#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/clock.h"

namespace pg::device {

struct GamePlatformConfig {
  bool requestServerAuthCode = false;
  bool forceRefresh = false;  // Without effect: every code is fresh.
};

// The player's identity on this device: a key pair, made on first use. It is as good as the file that holds it.
class GamePlatform {
 public:
  GamePlatform(std::filesystem::path keyFile, const Clock& clock) : keyFile(std::move(keyFile)), clock(clock) {}

  void Initialize(GamePlatformConfig newConfig) { config = newConfig; }
  void Activate() { active = true; }

  // Calls back from the next Update. Fails before Activate, or when the key cannot be read or stored.
  void Authenticate(std::function<void(bool success)> done) { waiting.push_back(std::move(done)); }
  bool IsAuthenticated() const { return !seed.empty(); }
  // A new one-time code for a PlatformCredential. Empty unless authenticated and configured to request one.
  std::string ServerAuthCode() const;
  void SignOut() { seed.clear(); }

  void Update();

 private:
  std::filesystem::path keyFile;
  const Clock& clock;
  GamePlatformConfig config;
  bool active = false;
  std::string seed;
  std::vector<std::function<void(bool)>> waiting;
};

}  // namespace pg::device
