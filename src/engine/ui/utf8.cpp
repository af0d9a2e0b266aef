/*
 * Converts between UTF-8 bytes and code points in one pass each way, deriving sequence lengths
 * from the bits.
 */
#include "engine/ui/utf8.h"

#include <bit>

namespace pg::ui {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xfffd;
  std::u32string codes;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the sequence length: 0xE2 yields 3, so two bytes are missing.
    // ASCII yields 0, a stray continuation byte 1.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7f >> length);
    int missing = length == 0 ? 0 : length - 1;
    for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing)
      code = code << 6 | (text[at++] & 0x3f);
    const bool valid = missing == 0 && length != 1 && length <= 4 && code <= 0x10ffff;
    codes += valid ? code : kReplacement;
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes) {
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The cast keeps the low byte: two trailing bytes give 0xff80 >> 2 = 0x3fe0, hence the marker
    // 0xE0.
    const unsigned marker = trailing == 0 ? 0 : 0xff80 >> trailing;
    text += static_cast<char>(marker | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return text;
}

}  // namespace pg::ui
