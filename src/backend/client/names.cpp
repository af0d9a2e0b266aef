/*
 * Decides which texts may serve as names, ids, keys and paths, and brings texts into a form in
 * which they can be compared. The checks for names and keys decode UTF-8 and then test each
 * character against small predicates, with a shortcut for ASCII keys; ids and identifiers are
 * tested byte by byte. Paths are split at their slashes and each step is tested as a key. FoldCase
 * and TrimBlanks rely on ICU for the rules of Unicode.
 */
#include "backend/client/names.h"

#include <unicode/normalizer2.h>
#include <unicode/stringoptions.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <codecvt>
#include <locale>
#include <optional>

namespace pg::backend {
namespace {

constexpr std::size_t kMaxUserIdBytes = 40;
constexpr std::size_t kMaxIdentifierBytes = 64;
constexpr std::size_t kMaxKeyBytes = 160;
constexpr std::size_t kMaxPathBytes = 512;
constexpr std::size_t kMaxPathDepth = 8;

// Gives nothing for text that is not well-formed, including text that breaks off inside a
// character.
std::optional<std::wstring> Decode(std::string_view text) {
  static const std::codecvt_utf8<wchar_t> utf8;
  // A character takes at least one byte, so the byte count is room enough; "é" gets two places and
  // is cut to one below.
  std::wstring characters(text.size(), L'\0');
  std::mbstate_t state{};
  const char* read = nullptr;
  wchar_t* written = nullptr;
  const auto result = utf8.in(state, text.data(), text.data() + text.size(), read, characters.data(),
                              characters.data() + characters.size(), written);
  if (result != std::codecvt_base::ok) return std::nullopt;
  characters.resize(written - characters.data());
  const auto isSurrogate = [](wchar_t c) { return c >= 0xd800 && c <= 0xdfff; };
  if (std::ranges::any_of(characters, isSurrogate)) return std::nullopt;
  return characters;
}

bool IsControl(wchar_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }

// Most texts are, and they need no decoding.
bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsMarkup(wchar_t c) {
  // The range test must come before the cast, which keeps only the low byte: U+012F would
  // otherwise pass for '/' (0x2f).
  return c < 0x80 && std::string_view("/\\.#$[]<>").find(static_cast<char>(c)) != std::string_view::npos;
}

// Also the characters that take no room or turn the text round, with which one name could pass for another.
bool IsBlank(wchar_t c) {
  return c == L' ' || c == 0xa0 || c == 0xad || c == 0x1680 || (c >= 0x2000 && c <= 0x200f) ||
         (c >= 0x2028 && c <= 0x202f) || (c >= 0x205f && c <= 0x206f) || c == 0x3000 || c == 0x3164 || c == 0xfeff;
}

// Plain ranges do not depend on the locale, and the bytes of a multi-byte character fall outside
// them whether char is signed or not.
bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

bool IsValidDisplayName(std::string_view name) {
  const auto characters = Decode(name);
  // The length counts decoded characters: "Zoë" is four bytes but three characters, and so just
  // long enough.
  return characters && std::ssize(*characters) >= kMinNameLength && std::ssize(*characters) <= kMaxNameLength &&
         std::ranges::none_of(*characters, [](wchar_t c) { return IsControl(c) || IsMarkup(c) || IsBlank(c); });
}

bool IsValidUserId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxUserIdBytes && std::ranges::all_of(id, IsLowerOrDigit);
}

bool IsValidIdentifier(std::string_view name) {
  const auto allowed = [](char c) { return IsLowerOrDigit(c) || (c >= 'A' && c <= 'Z') || c == '_' || c == '-'; };
  return !name.empty() && name.size() <= kMaxIdentifierBytes && std::ranges::all_of(name, allowed);
}

bool IsValidKey(std::string_view key) {
  // Refusing a dot in front rules out "." and ".." as keys: "a.png" passes, ".png" does not.
  if (key.empty() || key.size() > kMaxKeyBytes || key.front() == '.') return false;
  // A dot inside a key is harmless, and pictures need one.
  const auto refused = [](wchar_t c) { return IsControl(c) || (IsMarkup(c) && c != L'.'); };
  if (IsAscii(key)) {
    return std::ranges::none_of(key, [&](char c) { return refused(static_cast<wchar_t>(c)); });
  }
  const auto characters = Decode(key);
  return characters && std::ranges::none_of(*characters, refused);
}

bool IsValidPath(std::string_view path) {
  if (path.size() > kMaxPathBytes) return false;
  const auto keys = SplitPath(path);
  // SplitPath keeps empty steps and IsValidKey refuses them, so "", "/a", "a//b" and "a/" are no
  // valid paths.
  return keys.size() <= kMaxPathDepth && std::ranges::all_of(keys, IsValidKey);
}

bool IsValidText(std::string_view text) { return IsAscii(text) || Decode(text).has_value(); }

std::string FoldCase(std::string_view text) {
  // Text that is not well-formed comes back unchanged, so it equals only itself.
  if (!IsValidText(text)) return std::string(text);
  if (IsAscii(text)) {
    std::string folded(text);
    for (char& c : folded) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return folded;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  // Folding may undo the normal form, so it is taken again.
  icu::UnicodeString folded = nfc->normalize(icu::UnicodeString::fromUTF8(text), status).foldCase(U_FOLD_CASE_DEFAULT);
  folded = nfc->normalize(folded, status);
  // One test covers all the steps, because ICU calls leave a status alone that already reports a
  // failure.
  if (U_FAILURE(status)) return std::string(text);
  std::string bytes;
  return folded.toUTF8String(bytes);
}

std::string_view TrimBlanks(std::string_view text) {
  // ICU reports malformed bytes as a negative character; these are not blank, so trimming stops at
  // them.
  const auto blank = [](UChar32 c) { return c >= 0 && (u_isUWhiteSpace(c) || IsBlank(static_cast<wchar_t>(c))); };
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t start = 0, end = length;
  // `next` moves past a character before it is judged, and `start` follows only if it was blank.
  // The second loop does the same from the end and stops at `start`, so a text of nothing but
  // blanks becomes empty.
  for (int32_t next = 0; start < length; start = next) {
    UChar32 c = 0;
    U8_NEXT(bytes, next, length, c);
    if (!blank(c)) break;
  }
  for (int32_t previous = end; end > start; end = previous) {
    UChar32 c = 0;
    U8_PREV(bytes, 0, previous, c);
    if (!blank(c)) break;
  }
  return text.substr(start, end - start);
}

// Gives one more key than there are slashes, so never an empty list: "a/b/" gives "a", "b" and "".
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> keys;
  for (std::size_t slash; (slash = path.find('/')) != std::string_view::npos; path.remove_prefix(slash + 1)) {
    keys.push_back(path.substr(0, slash));
  }
  keys.push_back(path);
  return keys;
}

std::string MatchName(std::string_view oneUserId, std::string_view otherUserId) {
  // Sorting the ids makes the order of the arguments irrelevant: "b2" and "a1" give "a1,b2" either
  // way. The references that minmax returns point to the parameters, which outlive their use here.
  const auto [first, second] = std::minmax(oneUserId, otherUserId);
  return std::string(first).append(",").append(second);
}

}  // namespace pg::backend
