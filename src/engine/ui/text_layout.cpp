/*
 * Turns UTF-8 into letters with their advances, breaks these into lines and finds a size at which
 * the lines fit a room. Advances and line widths are in ems and are multiplied by the size only
 * when compared with canvas units, so letters read once serve for every size that FitLines tries.
 * What still does not fit at the smallest size is cut and ends in an ellipsis.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/ui/fonts.h"
#include "engine/ui/utf8.h"

namespace pg::ui {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200b;
constexpr char32_t kEllipsis = 0x2026;
constexpr float kSlack = 0.01f;  // Canvas units: a text always fits the rectangle that was measured for it.

// Applies the tag at the start of `rest` to `style` and gives its length, or 0 when there is none.
size_t ReadTag(std::u32string_view rest, Letter& style) {
  constexpr std::u32string_view kColour = U"<color=#", kColourEnd = U"</color>";
  if (rest.starts_with(U"<i>") || rest.starts_with(U"</i>")) {
    style.italic = rest[1] == 'i';
    return style.italic ? 3 : 4;
  }
  if (rest.starts_with(kColourEnd)) {
    // Colours do not nest: after any closing tag the letters have no colour of their own, even
    // inside an outer colour tag.
    style.color.reset();
    return kColourEnd.size();
  }
  // The index of the closing '>': 8 characters of prefix and 6 digits make 14, so the whole tag is
  // 15 long.
  const size_t end = kColour.size() + 6;
  if (!rest.starts_with(kColour) || rest.size() <= end || rest[end] != '>') return 0;
  const std::string digits = EncodeUtf8(rest.substr(kColour.size(), 6));
  unsigned rgb = 0;
  // Parsing stops at the first character that is no hex digit, so "12x456" ends early and the tag
  // is shown as plain text.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16).ptr != digits.data() + digits.size())
    return 0;
  style.color = Rgb(rgb);
  return end + 1;
}

TextLine MakeLine(const Letter* begin, const Letter* end) {
  TextLine line{{begin, end}};
  for (const Letter& letter : line.letters) line.width += letter.advance;
  return line;
}

float WidestWord(const std::vector<Letter>& letters) {
  float widest = 0, word = 0;
  for (const Letter& letter : letters) {
    word = letter.code == ' ' || letter.code == '\n' ? 0 : word + letter.advance;
    widest = std::max(widest, word);
  }
  return widest;
}

// The ellipsis is counted before letters are dropped to make room for it. In a room narrower than
// itself it still stands alone.
void EndInEllipsis(TextLine& line, float ems, Fonts& fonts) {
  const Letter ellipsis{kEllipsis, fonts.Advance(kEllipsis)};
  line.width += ellipsis.advance;
  for (; !line.letters.empty() && line.width > ems; line.letters.pop_back()) line.width -= line.letters.back().advance;
  line.letters.push_back(ellipsis);
}

}  // namespace

float TextBlock::Width() const {
  float widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  return widest * size;
}

float TextBlock::Height() const { return lines.size() * Fonts::kLineHeight * size; }

std::vector<Letter> ReadLetters(std::string_view text, bool rich, Fonts& fonts) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<Letter> letters;
  // Lives across the loop, so the style set by a tag carries over to each letter after it.
  Letter letter;
  for (size_t at = 0; at < codes.size();) {
    if (const size_t tag = rich ? ReadTag(std::u32string_view(codes).substr(at), letter) : 0) {
      at += tag;
      continue;
    }
    letter.code = codes[at++];
    if (letter.code == kZeroWidthSpace || letter.code == '\r') continue;
    if (letter.code == '\t') letter.code = ' ';
    letter.advance = letter.code == '\n' ? 0 : fonts.Advance(letter.code);
    letters.push_back(letter);
  }
  return letters;
}

// Fills each line as far as it goes, then breaks at its last space, or inside the word if it has
// none. The space or newline at the break belongs to neither line.
TextBlock BreakLines(const std::vector<Letter>& letters, float size, float width) {
  TextBlock block{.size = size};
  const Letter* const end = letters.data() + letters.size();
  const Letter* start = letters.data();
  const Letter* blank = nullptr;
  float used = 0;
  for (const Letter* at = start; at != end; ++at) {
    used += at->advance;
    if (at->code == ' ') blank = at;
    const bool newline = at->code == '\n';
    // The first letter of a line stays even when it is too wide, so each line takes at least one
    // and the loop moves on.
    if (!newline && (used * size <= width + kSlack || at == start)) continue;
    const Letter* separator = newline ? at : blank;
    block.lines.push_back(MakeLine(start, separator ? separator : at));
    start = separator ? separator + 1 : at;
    // Counts again the letters after the break, up to and including this one. If the break is at
    // this letter, the range is empty and the width 0.
    used = MakeLine(start, at + 1).width;
    blank = nullptr;
  }
  // Added unconditionally: an empty text has one empty line, and a final newline opens another.
  block.lines.push_back(MakeLine(start, end));
  return block;
}

TextBlock FitLines(const std::vector<Letter>& letters, float size, float smallest, Vec2 room, bool wrap, Fonts& fonts) {
  constexpr float kStep = 0.96f;
  // At least 1, which keeps the division in linesThatFit away from zero.
  smallest = std::max(smallest, 1.f);
  size = std::max(size, smallest);
  const float lineWidth = wrap ? room.x : std::numeric_limits<float>::infinity();
  const float widestWord = WidestWord(letters);
  // A single line may use the room of its leading, so that a tight row does not shrink it.
  const auto linesThatFit = [&](float em) {
    const size_t lines = static_cast<size_t>(std::max(0.f, room.y + kSlack) / (Fonts::kLineHeight * em));
    return lines == 0 && room.y + kSlack >= em ? 1 : lines;
  };

  TextBlock block;
  // From 40 with a smallest of 22, the sizes tried are 40, 38.4, 36.9 and so on, the last being
  // exactly 22.
  for (;; size = std::max(smallest, size * kStep)) {
    block = BreakLines(letters, size, lineWidth);
    // BreakLines would split a long word to keep within the width, so the word is checked whole:
    // the text shrinks before a word is broken.
    const bool narrowEnough = std::max(block.Width(), widestWord * size) <= room.x + kSlack;
    if (narrowEnough && block.lines.size() <= linesThatFit(size)) return block;
    if (size <= smallest) break;
  }
  // One line is kept even when the room is too low for any.
  if (const size_t kept = std::max<size_t>(1, linesThatFit(size)); block.lines.size() > kept) {
    block.lines.resize(kept);
    block.cut = true;
    EndInEllipsis(block.lines.back(), room.x / size, fonts);
  }
  // Catches lines that are too wide at the smallest size, such as a long text that does not wrap.
  for (TextLine& line : block.lines) {
    if (line.width * size <= room.x + kSlack) continue;
    block.cut = true;
    EndInEllipsis(line, room.x / size, fonts);
  }
  return block;
}

}  // namespace pg::ui
