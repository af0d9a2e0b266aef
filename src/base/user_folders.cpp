#include "base/user_folders.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace pg {
namespace fs = std::filesystem;
namespace {

// An XDG base directory; the convention says to ignore a relative one.
fs::path BaseFolder(const char* variable, const char* belowHome) {
  if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) return folder;
  if (const char* home = std::getenv("HOME")) return fs::path(home) / belowHome;
  throw std::runtime_error(fmt::format("neither {} nor HOME is set", variable));
}

}  // namespace

fs::path DataFolder() { return BaseFolder("XDG_DATA_HOME", ".local/share") / "puttergeist"; }

fs::path SettingsFile() { return BaseFolder("XDG_CONFIG_HOME", ".config") / "puttergeist" / "settings.json"; }

}  // namespace pg
