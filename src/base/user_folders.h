#pragma once

#include <filesystem>

// Where a desktop keeps the player's files. Both throw std::runtime_error if the environment does not say.
namespace pg {

std::filesystem::path DataFolder();
std::filesystem::path SettingsFile();

}  // namespace pg
