/*
 * Draws a text and tells layout its size, working from cached measurements. Measure keeps the
 * letters read from the text; ContentHeight and Fitted add the answer for the last width or room
 * asked. They go through Measure first, so a change of text, richness, size or wrapping discards
 * all answers together.
 */
#include "engine/ui/text.h"

#include "base/text.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace pg::ui {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::max() / 2;

Fonts& TheFonts() { return Service<Interface>().GetFonts(); }

}  // namespace

// Layout asks in every frame, and the answers rarely change.
struct Text::Measured {
  std::string text;
  bool rich;
  float size;
  bool wrap;

  std::vector<Letter> letters;
  float naturalWidth;
  // Negative, so the first question about a width of 0 or more differs from it and is worked out.
  float widthAsked = -1;
  float heightAtWidth = 0;
  Vec2 roomAsked{-1};
  TextBlock fitted;
};

Text::Text(std::string text, const TextStyle& style) : text(std::move(text)), style(style) {}

// Defined here because unique_ptr needs the complete Measured to delete it.
Text::~Text() = default;

Text::Measured& Text::Measure() {
  if (!measured || measured->text != text || measured->rich != rich || measured->size != style.size ||
      measured->wrap != style.wrap) {
    std::vector<Letter> letters = ReadLetters(text, rich, TheFonts());
    const float width = BreakLines(letters, style.size, kUnlimited).Width();
    measured = std::make_unique<Measured>(Measured{text, rich, style.size, style.wrap, std::move(letters), width});
  }
  return *measured;
}

const TextBlock& Text::Fitted() {
  Measured& known = Measure();
  if (const Vec2 room = GetRect().Size(); std::exchange(known.roomAsked, room) != room) {
    known.fitted = FitLines(known.letters, style.size, style.size * style.smallest, room, style.wrap, TheFonts());
  }
  return known.fitted;
}

float Text::ContentWidth() { return Measure().naturalWidth; }

// Measured at the full style size; shrinking happens only in Fitted, once the room is known.
float Text::ContentHeight(float width) {
  Measured& known = Measure();
  if (std::exchange(known.widthAsked, width) != width) {
    known.heightAtWidth = BreakLines(known.letters, style.size, style.wrap ? width : kUnlimited).Height();
  }
  return known.heightAtWidth;
}

void Text::Draw(Painter& painter, const DrawState& state) {
  if (!text.empty()) painter.DrawText(state, GetRect().LocalArea(), Fitted(), style);
}

std::string Text::PlainText() {
  std::u32string codes;
  for (const Letter& letter : Measure().letters) {
    if (!Fonts::IsIcon(letter.code)) codes += letter.code;
  }
  // An icon beside a word leaves its space behind, which Trim takes off the ends.
  return std::string(Trim(EncodeUtf8(codes)));
}

bool Text::Fits() { return !Fitted().cut; }

std::string EscapeRichText(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    escaped += byte;
    // "<i>" becomes '<', the zero-width space and "i>", which ReadTag does not recognise;
    // ReadLetters then drops the space.
    if (byte == '<') escaped += "\u200b";  // Takes no room, and no tag has it.
  }
  return escaped;
}

}  // namespace pg::ui
