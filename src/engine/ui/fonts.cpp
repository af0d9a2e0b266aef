/*
 * Measures and draws characters through FreeType, picking one of two faces by code point. Advances
 * are read in font units, free of any pixel size, and remembered; bitmaps are made anew on each
 * call, so the caller keeps them. A character without a glyph gets a box from Box and a matching
 * fixed advance.
 */
#include "engine/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pg::ui {
namespace {

constexpr char kTextFont[] = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr char kIconFont[] = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr float kSubpixels = 64;  // FreeType's lengths are 26.6 fixed point.

// Stands in for a character that neither font has.
GlyphBitmap Box(int pixelsPerEm, bool outlined) {
  const int grown = outlined ? static_cast<int>(Fonts::kOutlineWidth * pixelsPerEm) : 0;
  const int stroke = std::max(1, pixelsPerEm / 12);
  const int height = static_cast<int>(Fonts::kCapitalHeight * pixelsPerEm);
  // At 96 pixels per em the plain box is 48 wide and 67 high and starts 6 right of the pen; the
  // outlined one grows by 11 on each side.
  GlyphBitmap box{pixelsPerEm / 2 + 2 * grown, height + 2 * grown, pixelsPerEm / 16 - grown, height + grown};
  box.coverage.assign(box.width * box.height, 255);
  if (outlined) return box;
  for (int y = stroke; y < box.height - stroke; ++y) {
    std::fill_n(&box.coverage[y * box.width + stroke], box.width - 2 * stroke, 0);
  }
  return box;
}

}  // namespace

struct Fonts::Faces {
  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  FT_Face text = nullptr;
  FT_Face icons = nullptr;

  ~Faces() {
    // The stroker belongs to the library and goes first; closing the library also frees its faces.
    // This runs as well when the constructor of Fonts throws halfway, with handles that may still
    // be null.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  FT_Face Open(const char* path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face)) throw std::runtime_error(std::string("Cannot read the font ") + path);
    return face;
  }

  FT_Face Of(char32_t code) const { return IsIcon(code) ? icons : text; }
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {
  if (FT_Init_FreeType(&faces->library) || FT_Stroker_New(faces->library, &faces->stroker)) {
    throw std::runtime_error("Cannot start FreeType");
  }
  faces->text = faces->Open(kTextFont);
  faces->icons = faces->Open(kIconFont);
}

Fonts::~Fonts() = default;

float Fonts::Advance(char32_t code) {
  constexpr float kBoxAdvance = 0.63f;
  // The box's advance is stored first, so a missing glyph or a failed lookup keeps it and is not
  // tried again.
  const auto [known, isNew] = advances.try_emplace(code, kBoxAdvance);
  if (!isNew) return known->second;
  FT_Face face = faces->Of(code);
  FT_Fixed units = 0;
  if (const FT_UInt glyph = FT_Get_Char_Index(face, code);
      glyph && !FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units)) {
    known->second = static_cast<float>(units) / face->units_per_EM;
  }
  return known->second;
}

GlyphBitmap Fonts::Rasterise(char32_t code, int pixelsPerEm, bool outlined) {
  FT_Face face = faces->Of(code);
  const FT_UInt index = FT_Get_Char_Index(face, code);
  FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
  if (!index || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return Box(pixelsPerEm, outlined);

  // An icon stands on the baseline and is one em tall; lowered, its middle is that of the capitals beside it.
  const float em = pixelsPerEm * kSubpixels;
  // The shift is -0.15 em, which brings an icon's middle from 0.5 to 0.35, half of kCapitalHeight.
  if (IsIcon(code)) FT_Outline_Translate(&face->glyph->outline, 0, static_cast<FT_Pos>((kCapitalHeight - 1) / 2 * em));

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph)) return {};
  if (outlined) {
    const float width = (IsIcon(code) ? 0.55f : 1) * kOutlineWidth * em;
    FT_Stroker_Set(faces->stroker, static_cast<FT_Fixed>(width), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // The outside border alone is a filled, grown shape and not a ring, as it is drawn beneath the
    // plain glyph.
    FT_Glyph_StrokeBorder(&glyph, faces->stroker, /*inside=*/false, /*destroy=*/true);
  }
  GlyphBitmap result;
  // Success replaces `glyph` with its bitmap and frees the outline; failure leaves it as it was.
  // Either way one glyph remains to be freed below.
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    result = {static_cast<int>(drawn->bitmap.width), static_cast<int>(drawn->bitmap.rows), drawn->left, drawn->top};
    for (int y = 0; y < result.height; ++y) {
      // FreeType's rows may be padded, so they are stepped by pitch and copied by width.
      const unsigned char* row = drawn->bitmap.buffer + y * drawn->bitmap.pitch;
      result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
  }
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace pg::ui
