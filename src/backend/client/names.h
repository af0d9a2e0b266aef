#pragma once

#include <string>
#include <string_view>
#include <vector>

// Checks for text that is about to become a key, a path or a file name.
namespace pg::backend {

inline constexpr int kMinNameLength = 3;  // In characters, not bytes.
inline constexpr int kMaxNameLength = 20;

// A name that a player may take: no blanks, control characters, or characters of paths and rich text.
// House players have a blank in theirs, so test a name that comes from the backend with IsValidKey.
bool IsValidDisplayName(std::string_view name);
// Lower-case letters and digits.
bool IsValidUserId(std::string_view id);
// The name of a map, mode, pack, item or gift: ASCII letters, digits, '_' and '-'.
bool IsValidIdentifier(std::string_view name);
// One step of a path. It may hold blanks, but nothing that means something in a path or in rich text.
bool IsValidKey(std::string_view key);
// Keys joined by '/', bounded in length and depth.
bool IsValidPath(std::string_view path);
// Well-formed UTF-8.
bool IsValidText(std::string_view text);

// Full case folding of the text's normal form (NFC), the same on every machine: "Straße" and "STRASSE" fold alike, and
// so do final and other sigmas, and an accent written as a letter of its own or as a mark after its letter. Names,
// e-mail addresses and bonus codes that fold alike are the same.
std::string FoldCase(std::string_view text);
// The text without the blanks at its ends: every kind of white space, and the characters that take no room.
std::string_view TrimBlanks(std::string_view text);

// The views point into `path`.
std::vector<std::string_view> SplitPath(std::string_view path);

// "<first id>,<second id>": the same on both players' devices and on the server.
std::string MatchName(std::string_view oneUserId, std::string_view otherUserId);

}  // namespace pg::backend
