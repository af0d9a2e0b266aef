#pragma once

#include <string>

namespace pg {

// The analytics event for opening a screen or choosing something on it.
void LogSelectContent(const std::string& contentType, const std::string& itemId = "");

}  // namespace pg
