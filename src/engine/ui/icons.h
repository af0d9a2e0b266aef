#pragma once

#include <string>
#include <string_view>

namespace pg::ui {

// The icon of that name as text, ready to show alone or inside a sentence. The names are listed in icons.cpp; an
// unknown one is logged and shows as a box.
std::string Icon(std::string_view name);

}  // namespace pg::ui
