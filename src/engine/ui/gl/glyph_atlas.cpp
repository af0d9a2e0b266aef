#include "engine/ui/gl/glyph_atlas.h"

#include <algorithm>

namespace pg::ui {
namespace {

constexpr int kFirstSide = 1024;  // Quick to make, and enough for the first screens.
constexpr int kLaterSide = 2048;

// A glyph that is drawn at a little over half its size stays sharp wherever between two pixels it lands.
int RasterSize(float pixelsPerEm) {
  constexpr int kSizes[] = {16, 22, 30, 40, 54, 72, 96, 128, 192};
  const float wanted = pixelsPerEm * (pixelsPerEm < 48 ? 1.5f : 1);
  return *std::lower_bound(std::begin(kSizes), std::end(kSizes) - 1, wanted);
}

}  // namespace

GlyphAtlas::GlyphAtlas() : texture(glm::ivec2(kFirstSide), gl::Texture::Format::kR) {}

const GlyphAtlas::Glyph& GlyphAtlas::Find(Fonts& fonts, char32_t code, float pixelsPerEm, bool outlined) {
  const int size = RasterSize(pixelsPerEm);
  const auto [entry, isNew] = glyphs.try_emplace({code, size, outlined});
  if (isNew) entry->second = Insert(fonts.Rasterise(code, size, outlined), size);
  return entry->second;
}

void GlyphAtlas::Clear() {
  texture = gl::Texture(glm::ivec2(kLaterSide), gl::Texture::Format::kR);
  glyphs.clear();
  cursor = {0, 0};
  shelfHeight = 0;
  full = false;
}

// A clear border two texels wide goes round each glyph, and half of it is drawn, so filtering meets no neighbour.
GlyphAtlas::Glyph GlyphAtlas::Insert(const GlyphBitmap& bitmap, int size) {
  constexpr int kBorder = 2;
  const int side = texture.Size().x;
  if (bitmap.coverage.empty()) return {};
  const glm::ivec2 extent = glm::ivec2(bitmap.width, bitmap.height) + 2 * kBorder;
  if (cursor.x + extent.x > side) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  full = full || cursor.y + extent.y > side;
  if (full) return {};

  std::vector<std::uint8_t> texels(extent.x * extent.y);
  for (int row = 0; row < bitmap.height; ++row) {
    const int flipped = extent.y - 1 - kBorder - row;
    std::copy_n(&bitmap.coverage[row * bitmap.width], bitmap.width, &texels[flipped * extent.x + kBorder]);
  }
  texture.Write(cursor, extent, texels.data());

  const Vec2 corner = Vec2(bitmap.left, bitmap.top - bitmap.height) - 1.f;
  const Vec2 drawn = extent - 2;
  const Vec2 origin = cursor + 1;
  cursor.x += extent.x;
  shelfHeight = std::max(shelfHeight, extent.y);
  return {{corner / float(size), (corner + drawn) / float(size)},
          {origin / float(side), (origin + drawn) / float(side)}};
}

}  // namespace pg::ui
