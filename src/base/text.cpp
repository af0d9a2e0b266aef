/*
 * Cuts, trims, recases and parses text byte by byte, and writes numbers for display. The parsers
 * share one template over std::from_chars and both case changes share one shift; the others stand
 * alone. No state is kept between calls.
 */
#include "base/text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace pg {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use and still reports success, so the test
  // of `stop` is what turns "12px" down.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& letter : shifted) {
    if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
  }
  return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What follows the last separator is a piece even when it is empty, so the result has at least
  // one: "" gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For " ab " the first is 1 and the last 2, so 2 - 1 + 1 = 2 characters. The view points into
  // the caller's text and must not outlive it.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string WithoutPrefix(std::string_view text, std::string_view prefix) {
  return std::string(text.starts_with(prefix) ? text.substr(prefix.size()) : text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  const auto value = Parse<double>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string WithThousands(int64_t number) {
  std::string text = std::to_string(number);
  const size_t sign = number < 0 ? 1 : 0;
  // 1234567 takes a comma at 4, then at 1, and stops with `end` at 1. Counting the sign keeps -123
  // from becoming "-,123".
  for (size_t end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, 1, ',');
  return text;
}

std::string Ordinal(int number) {
  // 112 % 100 / 10 is 1, so the teens take 0 and with it "th"; 22 gives 2 and "nd".
  const int last = number % 100 / 10 == 1 ? 0 : number % 10;
  return fmt::format("{}{}", number, last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

}  // namespace pg
