/*
 * Reads vectors and colours from data nodes, and reports a missing or malformed value through the
 * node itself.
 */
#include "engine/core/data_math.h"

#include <fmt/core.h>

#include <charconv>

namespace pg {
namespace {

std::vector<float> ReadNumbers(const DataNode& node, size_t count) {
  node.Require(static_cast<bool>(node), "is missing");
  std::vector<float> numbers = node.Floats();
  // The callers index the list without a check of their own, so they rely on this count.
  if (numbers.size() != count) node.Fail(fmt::format("must be a list of {} numbers", count));
  return numbers;
}

}  // namespace

Vec2 ReadVec2(const DataNode& node) {
  const auto numbers = ReadNumbers(node, 2);
  return {numbers[0], numbers[1]};
}

Vec3 ReadVec3(const DataNode& node) {
  const auto numbers = ReadNumbers(node, 3);
  return {numbers[0], numbers[1], numbers[2]};
}

Color ReadColor(const DataNode& node) {
  std::string text = node.Text();
  // "#35b23c" becomes "#35b23cff", which is opaque.
  if (text.size() == 7) text += "ff";
  const char* end = text.data() + text.size();
  uint32_t rgba = 0;
  // Parsing stops at the first character that is not a hex digit, so it must have reached the end.
  node.Require(text.size() == 9 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
               "must be a colour like \"#35b23c\"");
  // For "#35b23c80" the shift leaves 0x35b23c, and the low byte 0x80 gives an alpha of about 0.5.
  return Rgb(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

}  // namespace pg
