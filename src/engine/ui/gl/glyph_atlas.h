#pragma once

#include <map>
#include <tuple>

#include "engine/render/gl/texture.h"
#include "engine/ui/fonts.h"
#include "engine/ui/geometry.h"

namespace pg::ui {

// Glyphs in one texture, rasterised on first use in a few sizes.
class GlyphAtlas {
 public:
  struct Glyph {
    Area ems;  // From the pen on the baseline. Empty for a blank, and while the atlas is full.
    Area uv;
  };

  GlyphAtlas();

  const Glyph& Find(Fonts& fonts, char32_t code, float pixelsPerEm, bool outlined);
  bool IsFull() const { return full; }
  void Clear();
  const gl::Texture& GetTexture() const { return texture; }

 private:
  Glyph Insert(const GlyphBitmap& bitmap, int size);

  gl::Texture texture;
  std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs;
  glm::ivec2 cursor{0};
  int shelfHeight = 0;
  bool full = false;
};

}  // namespace pg::ui
