#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace pg::ui {

// One glyph's coverage, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // Pixels from the pen to the first column.
  int top = 0;   // Pixels from the baseline up to the first row.
  std::vector<std::uint8_t> coverage;
};

// The text font and the icon font as one: private-use code points are icons. Needs no GL. Lengths are in ems.
class Fonts {
 public:
  static constexpr float kLineHeight = 1.25f;
  static constexpr float kCapitalHeight = 0.7f;
  static constexpr float kOutlineWidth = 0.115f;

  // Throws std::runtime_error when a font is not installed.
  Fonts();
  ~Fonts();

  static bool IsIcon(char32_t code) { return code >= 0xe000 && code <= 0xf8ff; }

  float Advance(char32_t code);
  // `outlined` gives the glyph grown by the outline's width, to be drawn beneath the plain one.
  GlyphBitmap Rasterise(char32_t code, int pixelsPerEm, bool outlined);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace pg::ui
