/*
 * Turns panels, images, text and model trees into batch entries, with positions in window pixels
 * and colours multiplied by their alpha. Each draw method first drops what cannot be seen.
 * MakeQuad then projects the four corners, and a callback fills in the other vertex fields, whose
 * meaning depends on the kind and has to agree with the shader for it. The batch key carries the
 * kind, the clip and whether depth is tested.
 */
#include "engine/ui/gl/quad_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/object.h"
#include "engine/ui/text_layout.h"

namespace pg::ui {
namespace {

using Kind = BatchKey::Kind;

constexpr float kShadowOpacity = 0.34f;
constexpr float kItalicSlant = 0.2f;
constexpr float kPlainMiddlePixels = 12000;  // From this size on, a panel's middle is worth a cheaper shader.
constexpr float kModelDepth = 3000;          // Canvas units before and behind the canvas.

// Greys, then tints, then multiplies by alpha; tinting last lets a grey element still fade. Grey
// keeps 8 percent of the own colour: pure red has a light of 0.3 and becomes about (0.32, 0.25,
// 0.28).
Color Shade(const DrawState& state, Color color) {
  if (state.grey) {
    const float light = glm::dot(Vec3(color), Vec3(0.3f, 0.59f, 0.11f));
    color = {glm::mix(Vec3(0.86f, 0.9f, 1) * light, Vec3(color), 0.08f), color.a};
  }
  color *= state.tint;
  return {Vec3(color) * color.a, color.a};
}

// A depth of -1 is the near plane, where nothing can be in front, so the depth test is left off.
BatchKey KeyOf(Kind kind, const DrawState& state) { return {kind, state.clip, state.depth > -1}; }

// `reach` is how far the drawing may go beyond its area, in the area's own units. Turning empty
// areas away here also keeps the callers from dividing by a size of zero.
bool IsOutOfSight(const DrawState& state, const Area& area, float reach) {
  return area.Empty() || !state.projection.ToScreen(area.Inset(-reach)).Overlaps(state.clip);
}

// `describe` fills in a vertex, given its place in the object's plane.
template <class Describe>
Quad MakeQuad(const DrawState& state, const Area& area, Describe describe) {
  Quad quad{};
  // Bit 0 of the corner picks the right side and bit 1 the upper one, so the order is lower left,
  // lower right, upper left, upper right.
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 local{corner & 1 ? area.max.x : area.min.x, corner & 2 ? area.max.y : area.min.y};
    // Set before `describe` runs, so that a callback can replace it, as the one for glyphs does.
    quad[corner].position = {state.projection.ToScreen(local), state.depth};
    describe(quad[corner], local);
  }
  return quad;
}

// A corner cannot be rounder than half the shorter side: 30 on an area of 100 by 40 becomes 20.
float RadiusFor(const Area& area, float radius) { return std::min({radius, area.Size().x / 2, area.Size().y / 2}); }

}  // namespace

void QuadPainter::DrawPanel(const DrawState& state, Area area, const PanelStyle& style) {
  if (IsOutOfSight(state, area, style.shadow + 2) || style.top.a + style.bottom.a + style.outline.a == 0) return;
  const float scale = state.projection.PixelsPerUnit();
  const float radius = RadiusFor(area, style.radius);
  const Color top = Shade(state, style.top), bottom = Shade(state, style.bottom);
  // Everything here follows from the place in the whole panel, so the same callback serves a part
  // of it or the margin around it.
  const auto describe = [&](Vertex& vertex, Vec2 local) {
    vertex.point = (local - area.Center()) * scale;
    vertex.color = glm::mix(bottom, top, (local.y - area.min.y) / area.Size().y);
    // Without an outline the shader still mixes towards this colour at the edge, so it has to be
    // the panel's own.
    vertex.other = style.outlineWidth > 0 ? Shade(state, style.outline) : vertex.color;
    vertex.shape = Vec4(area.Size() / 2.f, radius, style.outlineWidth) * scale;
    vertex.relief = {style.lip * scale, style.shadow * scale, style.shadow > 0 ? kShadowOpacity * state.tint.a : 0};
  };
  const auto add = [&](Kind kind, const Area& part) {
    batches.Add(KeyOf(kind, state), std::array<Quad, 1>{MakeQuad(state, part, describe)});
  };
  const Kind plain = top.a == 1 && bottom.a == 1 ? Kind::kOpaque : Kind::kFlat;
  // Square corners without any decoration need no distance to the edge, so the cheap shader does
  // for the whole panel.
  if (radius + style.outlineWidth + style.lip + style.shadow == 0) return add(plain, area);

  // The shader's shadow reaches out by half its size and is shifted down by 0.55 of it. A shadow
  // of 20 at one pixel per unit thus needs 11 at the sides, 22 below, and just the soft edge's
  // pixel above.
  const float pixel = 1 / scale, spread = style.shadow / 2 + pixel;
  const Area whole = area.Inset({-spread, -pixel, -spread, -style.shadow * 0.55f - spread});
  // The middle's corners stay clear of the rounding, which reaches in by 1 - cos 45 of the radius.
  const Area middle = area.Inset(0.3f * radius + style.outlineWidth + style.lip + pixel);
  // Compared in pixels, hence the scale twice: a middle of 100 by 100 is drawn in one piece, one
  // of 100 by 120 is split off.
  if (middle.Empty() || middle.Size().x * middle.Size().y * scale * scale < kPlainMiddlePixels) {
    return add(Kind::kShape, whole);
  }
  // The middle and the four strips around it tile the area without overlap; where two overlapped,
  // a translucent panel would show a darker seam.
  add(plain, middle);
  const auto strip = [&](Vec2 min, Vec2 max) { return MakeQuad(state, {min, max}, describe); };
  batches.Add(KeyOf(Kind::kShape, state),
              std::array{strip(whole.min, {whole.max.x, middle.min.y}), strip({whole.min.x, middle.max.y}, whole.max),
                         strip({whole.min.x, middle.min.y}, {middle.min.x, middle.max.y}),
                         strip({middle.max.x, middle.min.y}, {whole.max.x, middle.max.y})});
}

void QuadPainter::DrawImage(const DrawState& state, Area area, const std::shared_ptr<const Image>& image, Area part,
                            float radius) {
  if (IsOutOfSight(state, area, 0)) return;
  const float scale = state.projection.PixelsPerUnit();
  const Quad quad = MakeQuad(state, area, [&](Vertex& vertex, Vec2 local) {
    // `part` is the piece of the image to show: with x from 0 to 0.5, the centre of the area reads
    // at 0.25.
    const Vec2 uv = part.At((local - area.min) / area.Size());
    vertex.point = (local - area.Center()) * scale;
    vertex.color = {Vec3(state.tint) * state.tint.a, state.tint.a};
    // Greying is left to the shader, as the image's colours are not known here.
    vertex.other = {uv.x, 1 - uv.y, state.grey, 0};
    vertex.shape = Vec4(area.Size() / 2.f, RadiusFor(area, radius), 0) * scale;
  });
  BatchKey key = KeyOf(Kind::kImage, state);
  key.image = image;
  batches.Add(std::move(key), std::span(&quad, 1));
}

void QuadPainter::DrawText(const DrawState& state, Area area, const TextBlock& block, const TextStyle& style) {
  if (IsOutOfSight(state, area, block.size)) return;
  glyphQuads.clear();
  // All outlines go before all letters, so no outline covers the letter next to it.
  if (style.outline.a > 0) AddGlyphs(state, area, block, style, /*outlined=*/true);
  AddGlyphs(state, area, block, style, /*outlined=*/false);
  batches.Add(KeyOf(Kind::kText, state), glyphQuads);
}

void QuadPainter::AddGlyphs(const DrawState& state, Area area, const TextBlock& block, const TextStyle& style,
                            bool outlined) {
  // The baseline below puts capitals, not whole lines, in the middle: with a block one line high
  // it lies half a capital's height under the centre.
  const float em = block.size, lineHeight = Fonts::kLineHeight * em;
  const float pixelsPerEm = em * state.projection.PixelsPerUnit();
  const float alignment = static_cast<float>(style.align) / static_cast<float>(Align::kRight);
  // An outline sits a little low, like a shadow.
  float baseline =
      area.Center().y + (block.Height() - lineHeight - Fonts::kCapitalHeight * em) / 2 - outlined * 0.025f * em;
  for (const TextLine& line : block.lines) {
    // `alignment` is the share of the free width that goes left of the line. At 0.5, a line of 200
    // in an area of 300 starts 50 in.
    Vec2 pen{area.min.x + (area.Size().x - line.width * em) * alignment, baseline};
    for (const Letter& letter : line.letters) {
      const GlyphAtlas::Glyph& glyph = atlas.Find(fonts, letter.code, pixelsPerEm, outlined);
      const Color color = Shade(state, outlined ? style.outline : letter.color.value_or(style.color));
      const float slant = letter.italic || style.italic ? kItalicSlant : 0;
      // A blank has no quad but still moves the pen, and so does a letter that found the atlas
      // full.
      if (!glyph.ems.Empty()) {
        glyphQuads.push_back(MakeQuad(state, glyph.ems, [&](Vertex& vertex, Vec2 ems) {
          // The glyph's box is in ems from the pen, so the position is worked out anew. Slanting
          // moves a point one em above the baseline 0.2 em to the right.
          vertex.position = {state.projection.ToScreen(pen + Vec2(ems.x + slant * ems.y, ems.y) * em), state.depth};
          vertex.point = glyph.uv.At((ems - glyph.ems.min) / glyph.ems.Size());
          vertex.color = color;
        }));
      }
      pen.x += letter.advance * em;
    }
    baseline -= lineHeight;
  }
}

void QuadPainter::DrawModels(const DrawState& state, Area area, Object& root, float tilt) {
  // Models cannot fade, so they come and go halfway through a fade.
  if (IsOutOfSight(state, area, 0) || state.tint.a < 0.5f || glm::determinant(root.Matrix()) == 0) return;
  // World space is brought into the root's own space and tilted there, so the tree shows at the
  // area's place and scale wherever the root stands.
  const View view{glm::mat4_cast(FromEuler(-tilt, 0, 0)) * glm::inverse(root.Matrix()),
                  glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, 0.f, 2 * kModelDepth)};
  BatchKey key = KeyOf(Kind::kModels, state);
  key.models = &root;
  // The projection sees depths 0 to 6000. Stepping back by 3000 puts the canvas plane in the
  // middle, so models may stick out on both sides of it.
  const Mat4 stepBack = ComposeMatrix({0, 0, kModelDepth}, kNoRotation, Vec3(1));
  batches.AddModels(std::move(key), state.projection.ToScreen(area), {stepBack * view.worldToEye, view.projection});
}

}  // namespace pg::ui
