/*
 * Draws the whole interface over the rendered scene. Each frame the canvases are turned into
 * batches of quads in window pixels, all vertices and indices go into one buffer, and the batches
 * are drawn in order, since later ones cover earlier ones. The glyph atlas outlives the frame,
 * while the batches are emptied after it.
 */
#include "engine/ui/gl/pass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_buffer.h"
#include "engine/ui/gl/quad_painter.h"
#include "engine/ui/gl/shaders.h"
#include "engine/ui/interface.h"
#include "engine/ui/snapshot.h"

namespace pg::ui {
namespace {

using Kind = BatchKey::Kind;

PixelRect ToPixels(const Area& area) {
  const glm::ivec2 corner = glm::round(area.min);
  return {corner, glm::ivec2(glm::round(area.max)) - corner};
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

class Pass final : public InterfacePass {
 public:
  void Draw(World&, FrameContext& frame) override {
    Interface* interface = FindService<Interface>();
    if (!interface) return;
    Gather(*interface, frame);
    // A full atlas has handed out blanks for some letters. Clearing it makes the gathered texture
    // coordinates stale too, so everything is gathered again, now with only this frame's letters
    // in the atlas.
    if (atlas.IsFull()) {
      atlas.Clear();
      Gather(*interface, frame);
    }

    indices.clear();
    for (const Batch& batch : batches.All()) {
      indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
      if (batch.key.depthTested) frame.NeedSceneDepth();
      // An image may have to be photographed first, which is cheaper before the interface is half drawn.
      if (batch.key.image) frame.TextureOf(batch.key.image);
    }
    buffer.SetVertices(batches.Vertices());
    buffer.SetIndices(indices);

    // Batches of 6, 12 and 6 indices start at 0, 6 and 18. A batch that Submit skips still counts,
    // or the later ones would draw the wrong quads.
    int first = 0;
    for (const Batch& batch : batches.All()) {
      Submit(batch, first, frame);
      first += static_cast<int>(batch.indices.size());
    }
    // Depth writes must be on again, because OpenGL ignores a depth clear while they are off.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    batches.Clear({});
  }

  bool HidesScene() const override { return FindService<Interface>() && Snapshot().CoversWindow(); }

 private:
  void Gather(Interface& interface, const FrameContext& frame) {
    batches.Clear({{0, 0}, frame.Size()});
    QuadPainter painter(batches, atlas, interface.GetFonts());
    const View* scene = frame.SceneView();
    const Mat4 worldToClip = scene ? scene->projection * scene->worldToEye : Mat4(1);
    interface.Draw(painter, scene ? &worldToClip : nullptr);
  }

  void Submit(const Batch& batch, int first, FrameContext& frame) {
    const BatchKey& key = batch.key;
    const PixelRect clip = ToPixels(key.clip);
    // Models hide parts of each other by depth, and the quads before them have switched depth
    // writes off.
    if (key.kind == Kind::kModels) {
      glDepthMask(GL_TRUE);
      return frame.DrawTree(*key.models, batch.view, ToPixels(batch.covered.front()), clip);
    }
    if (key.kind == Kind::kImage) {
      const gl::Texture* texture = frame.TextureOf(key.image);
      if (!texture) return;
      texture->Bind();
    }
    if (key.kind == Kind::kText) atlas.GetTexture().Bind();

    gl::Program& program = ProgramFor(key.kind);
    program.Use();
    program.Set("window", Vec2(frame.Size()));
    // An opaque batch needs no blending. That is its one difference from a flat one, as ProgramFor
    // gives both the same program.
    Switch(GL_BLEND, key.kind != Kind::kOpaque);
    Switch(GL_DEPTH_TEST, key.depthTested);
    Switch(GL_SCISSOR_TEST, clip.size != frame.Size());
    glDepthMask(GL_FALSE);
    glScissor(clip.corner.x, clip.corner.y, clip.size.x, clip.size.y);
    buffer.Draw(first, static_cast<int>(batch.indices.size()));
  }

  gl::Program& ProgramFor(Kind kind) {
    return kind == Kind::kShape ? shape : kind == Kind::kText ? text : kind == Kind::kImage ? image : flat;
  }

  gl::Program flat{shaders::kVertex, shaders::kFlat};
  gl::Program shape{shaders::kVertex, shaders::kShape, shaders::kCommon};
  gl::Program text{shaders::kVertex, shaders::kText};
  gl::Program image{shaders::kVertex, shaders::kImage, shaders::kCommon};
  // Floats per attribute, in the order of locations 0 to 5 in shaders::kVertex.
  gl::VertexBuffer buffer{{3, 2, 4, 4, 4, 3}};
  GlyphAtlas atlas;
  Batches batches;
  std::vector<std::uint32_t> indices;
};

}  // namespace

std::unique_ptr<InterfacePass> MakeInterfacePass() { return std::make_unique<Pass>(); }

}  // namespace pg::ui
