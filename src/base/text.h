#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// None of these depends on the locale.
namespace pg {

// Keeps empty pieces: "a  b" split at ' ' has three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

std::string_view Trim(std::string_view text);
std::string WithoutPrefix(std::string_view text, std::string_view prefix);

// Only A to Z change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Nothing unless the whole text is one decimal number that fits; a double must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string WithThousands(int64_t number);  // "1,240"
std::string Ordinal(int number);            // "1st", "12th", "22nd"

}  // namespace pg
