#pragma once

#include <filesystem>

#include "engine/core/platform.h"

// Where things are on a desktop, and how it is asked for things.
namespace pg {

std::filesystem::path DataFolder();
std::filesystem::path SettingsFile();
Platform DesktopPlatform();

}  // namespace pg
