/*
 * Draws a list in a fixed order: sky, the opaque solids that volumes may darken, the volumes, the
 * other opaque solids, blended solids, then sprites. An image without pixels is itself drawn
 * through Paint, so textures are gathered before the target is bound. Begin sets the state that
 * the passes build on, because Paint ends with blending on and depth writes off.
 */
#include "engine/render/passes/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/passes/photo_set.h"

namespace pg::render {
namespace {

constexpr int kPhotoShadowSide = 1024;

std::vector<const Solid*> VisibleNearestFirst(const DrawList& list, const Eye& eye) {
  std::vector<const Solid*> visible;
  for (const Solid& solid : list.solids) {
    if (solid.material.color.a > 0 && InView(solid.bounds, eye.worldToClip)) visible.push_back(&solid);
  }
  // Near solids first lets the depth test reject what they hide. Walked backwards, the same order
  // serves the blended solids, which need the farthest first.
  std::ranges::stable_sort(visible, {}, [&](const Solid* solid) { return solid->bounds.DistanceTo(eye.Position()); });
  return visible;
}

}  // namespace

void Painter::Paint(const DrawList& list, const Eye& eye, const Canvas& canvas, const ShadowMap* shadows,
                    float seconds) {
  // An image may have to be photographed first, which cannot happen in the middle of this picture.
  std::vector<const gl::Texture*> pictures;
  // The pointers stay good while later images are added, since an unordered_map does not move its
  // elements.
  for (const SpriteBatch& batch : list.sprites) pictures.push_back(batch.image ? &TextureOf(batch.image) : nullptr);

  Begin(canvas, !canvas.keepColors && !list.hasSky);
  pacer.BeginPicture();
  // In software, filling every pixel with sky is cheaper than testing which of them are left at the end.
  if (list.hasSky) sky.Draw(list.lighting.atmosphere, eye);
  surfaces.Begin(list.lighting, eye, shadows, seconds);
  const std::vector<const Solid*> visible = VisibleNearestFirst(list, eye);

  std::vector<const Solid*> opaque = visible;
  std::erase_if(opaque, [](const Solid* solid) { return solid->IsBlended(); });

  // The volumes come straight after what they fall on, so that they are filled in while the rest is set up. What casts
  // one comes later, or it would lie in its own.
  auto rest = opaque.begin();
  // With a floor under a caster, the caster itself and a wall out of reach, the order is floor,
  // volumes, caster, wall. Each half stays sorted from near to far.
  if (shadows && volumes.Prepare(list, eye)) {
    rest = std::stable_partition(opaque.begin(), opaque.end(), [&](const Solid* solid) {
      return solid->casts != Solid::Casts::kVolume && volumes.Reach(solid->bounds);
    });
    for (const Solid* solid : std::span(opaque.begin(), rest)) DrawOpaque(*solid, eye);
    volumes.Draw(list.lighting, eye);
  }
  for (const Solid* solid : std::span(rest, opaque.end())) DrawOpaque(*solid, eye);

  // Blended things are tested against the depth of the opaque ones but, ghosts aside, write none,
  // so they do not cut each other off.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (auto solid = visible.rbegin(); solid != visible.rend(); ++solid) {
    if ((*solid)->IsBlended()) DrawBlended(**solid);
  }
  glDisable(GL_CULL_FACE);
  for (std::size_t i = 0; i < list.sprites.size(); ++i) sprites.Draw(list.sprites[i], pictures[i], eye);
  glDisable(GL_SCISSOR_TEST);
}

const gl::Texture& Painter::TextureOf(const ImagePtr& image) {
  return textures.Get(image, [&] {
    return image->Pixels() ? gl::Texture(*image->Pixels()) : gl::Texture(Photograph(*image->ToPhotograph()));
  });
}

// Without an atmosphere the picture keeps a transparent background and gets an ink border; with
// one it has a sky and mapped shadows.
Bitmap Painter::Photograph(const Image::Subject& subject) {
  const PhotoSet set = Arrange(subject.makeModel(), subject.photo);
  std::optional<ShadowMap> shadows;
  if (subject.photo.atmosphere) shadows.emplace(kPhotoShadowSide).Update(set.list, set.focus, set.range, meshes);

  const gl::RenderTarget samples(subject.photo.size, gl::RenderTarget::Kind::kMultisampled);
  const gl::RenderTarget resolved(subject.photo.size, gl::RenderTarget::Kind::kPlain);
  Paint(set.list, Eye(set.view), {.target = samples}, shadows ? &*shadows : nullptr, 0);
  samples.ResolveInto(resolved, false);
  return subject.photo.atmosphere ? resolved.Read() : WithInkBorder(resolved.Read());
}

void Painter::DropUnused() {
  meshes.DropUnused();
  textures.DropUnused();
  volumes.DropUnused();
  outlines.DropUnused();
}

void Painter::Begin(const Canvas& canvas, bool clearColors) {
  canvas.target.Bind();
  if (const auto& rect = canvas.viewport) glViewport(rect->corner.x, rect->corner.y, rect->size.x, rect->size.y);
  glDisable(GL_SCISSOR_TEST);
  if (const auto& rect = canvas.clip) {
    glEnable(GL_SCISSOR_TEST);
    // A negative size is an error in OpenGL and would leave the old scissor in force, while zero
    // draws nothing.
    glScissor(rect->corner.x, rect->corner.y, std::max(rect->size.x, 0), std::max(rect->size.y, 0));
  }
  // glClear obeys the depth mask, which an earlier Paint leaves off, so this has to come first. It
  // obeys the scissor too, but not the viewport.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (clearColors ? GL_COLOR_BUFFER_BIT : 0));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

void Painter::DrawOpaque(const Solid& solid, const Eye& eye) {
  pacer.AfterDrawing(surfaces.Draw(solid, meshes.Get(solid.mesh)));
  if (solid.outline) outlines.Draw(solid, eye);
}

void Painter::DrawBlended(const Solid& solid) {
  const GpuMesh& mesh = meshes.Get(solid.mesh);
  if (solid.material.shading == Shading::kGhost) {
    // Depth first, so that a ghost shows one skin and not its insides.
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    surfaces.Draw(solid, mesh);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
  }
  // For a ghost, GL_LEQUAL from Begin lets through the skin whose depth was just written; GL_LESS
  // would drop it.
  surfaces.Draw(solid, mesh);
}

}  // namespace pg::render
