/*
 * Checks a typed name for length and characters, and looks it up in the registry regardless of
 * letter case.
 */
#include "game/online/username_rules.h"

#include <algorithm>

#include "backend/client/names.h"

namespace pg {
namespace {

auto CharacterCount(std::string_view text) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Leaving them out counts
  // "é", which takes two bytes, once.
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
}

}  // namespace

bool IsTooShortForAName(std::string_view name) { return CharacterCount(name) < backend::kMinNameLength; }

std::optional<std::string> UnfitNameText(std::string_view name) {
  if (CharacterCount(name) > backend::kMaxNameLength) return "Username is too long";
  if (!backend::IsValidDisplayName(name)) return "Please use letters and digits";
  return std::nullopt;
}

const backend::Snapshot* FindName(const backend::Snapshot& registry, std::string_view name) {
  const std::string wanted = backend::FoldCase(name);
  for (const backend::Snapshot& entry : registry.Children()) {
    // The result points into `registry`, so use it only while that snapshot lives.
    if (backend::FoldCase(entry.Key()) == wanted) return &entry;
  }
  return nullptr;
}

}  // namespace pg
