#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pg::ui {

class Fonts;

struct Letter {
  char32_t code = 0;
  float advance = 0;  // In ems.
  bool italic = false;
  std::optional<Color> color;
};

struct TextLine {
  std::vector<Letter> letters;
  float width = 0;  // In ems.
};

struct TextBlock {
  std::vector<TextLine> lines;
  float size = 0;    // Canvas units per em.
  bool cut = false;  // An ellipsis stands for a part of the text.

  float Width() const;
  float Height() const;
};

// With `rich`, <i>...</i> and <color=#rrggbb>...</color> style the letters; anything else is shown as it stands.
std::vector<Letter> ReadLetters(std::string_view text, bool rich, Fonts& fonts);

// Breaks at newlines, at blanks where a line would be wider than `width`, and inside a word that is wider by itself.
TextBlock BreakLines(const std::vector<Letter>& letters, float size, float width);

// The largest size down to `smallest` at which the letters fit the room. What does not fit then ends in an ellipsis.
TextBlock FitLines(const std::vector<Letter>& letters, float size, float smallest, Vec2 room, bool wrap, Fonts& fonts);

}  // namespace pg::ui
