#pragma once

#include <filesystem>
#include <string>

namespace pg {

// What whoever hands out the game decides, as opposed to what the player sets in it. A service of the world.
struct DeploymentSettings {
  std::string serverAddress;        // Empty: the embedded backend.
  std::string serverAuthorityFile;  // A certificate to trust for the server. Empty: the system's authorities.
  std::string privacyPolicyAddress;
  std::string termsAddress;
  std::string fallbackName;       // For an opponent whose name cannot be read.
  std::string fallbackAccountId;  // The quick-play opponent when no pool has one.
  std::string tutorialOpponentName;
  std::string administratorCode;  // Empty: no code is accepted.

  // The defaults in the content folder, with `overrides` laid over them if that file exists. A page address without a
  // scheme names a file in the content folder. Throws `DataError`.
  static DeploymentSettings Load(const std::filesystem::path& overrides = {});
};

}  // namespace pg
