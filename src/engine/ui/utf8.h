#pragma once

#include <string>
#include <string_view>

namespace pg::ui {

// Bytes that are not UTF-8 become U+FFFD, so any text from outside can be shown.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codes);

}  // namespace pg::ui
