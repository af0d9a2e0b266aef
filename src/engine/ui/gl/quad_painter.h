/*
 * Drawing through this painter shows nothing yet: quads and model trees pile up in the batches, to
 * be submitted later.
 */
#pragma once

#include "engine/ui/gl/batches.h"
#include "engine/ui/gl/glyph_atlas.h"
#include "engine/ui/painter.h"

namespace pg::ui {

// Turns what the interface draws into batched quads.
class QuadPainter final : public Painter {
 public:
  QuadPainter(Batches& batches, GlyphAtlas& atlas, Fonts& fonts) : batches(batches), atlas(atlas), fonts(fonts) {}

  void DrawPanel(const DrawState& state, Area area, const PanelStyle& style) override;
  void DrawImage(const DrawState& state, Area area, const std::shared_ptr<const Image>& image, Area part,
                 float radius) override;
  void DrawText(const DrawState& state, Area area, const TextBlock& block, const TextStyle& style) override;
  void DrawModels(const DrawState& state, Area area, Object& root, float tilt) override;

 private:
  void AddGlyphs(const DrawState& state, Area area, const TextBlock& block, const TextStyle& style, bool outlined);

  // Borrowed, like the atlas and the fonts, so all three must outlive the painter.
  Batches& batches;
  GlyphAtlas& atlas;
  Fonts& fonts;
  // Filled anew by each DrawText; a member so that its memory is reused.
  std::vector<Quad> glyphQuads;
};

}  // namespace pg::ui
