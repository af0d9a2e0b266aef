/*
 * Finds the deepest bracket nesting in one pass, without checking that the text is valid JSON.
 */
#include "base/json_depth.h"

#include <algorithm>

namespace pg {

int JsonDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      // Skips the escaped character, so an escaped quote does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace pg
