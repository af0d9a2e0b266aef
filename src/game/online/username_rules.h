#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/client/snapshot.h"

namespace pg {

inline constexpr char kUsernameTaken[] = "Username Taken";
inline constexpr char kUsernameSetFailed[] = "Username Set Failed!";

bool IsTooShortForAName(std::string_view name);
// Why a name that is long enough cannot be registered, as a text for the player.
std::optional<std::string> UnfitNameText(std::string_view name);
// The registry's entry for a name in any letter case, or null.
const backend::Snapshot* FindName(const backend::Snapshot& registry, std::string_view name);

}  // namespace pg
