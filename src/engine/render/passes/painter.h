#pragma once

#include <optional>

#include "engine/render/gl/pacer.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/gpu_mesh.h"
#include "engine/render/passes/outline_pass.h"
#include "engine/render/passes/shadow_map.h"
#include "engine/render/passes/shadow_volumes.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/passes/sprite_pass.h"
#include "engine/render/passes/surface_pass.h"

namespace pg::render {

// Runs the passes in their order, and keeps what meshes and images have become on the graphics side.
class Painter {
 public:
  // Where a draw list goes.
  struct Canvas {
    const gl::RenderTarget& target;
    std::optional<PixelRect> viewport;  // The whole target by default.
    std::optional<PixelRect> clip;
    bool keepColors = false;  // Draws over what is there instead of over transparency.
  };

  // Without `shadows` nothing casts any.
  void Paint(const DrawList& list, const Eye& eye, const Canvas& canvas, const ShadowMap* shadows, float seconds);

  // These may change any graphics state.
  const gl::Texture& TextureOf(const ImagePtr& image);
  Bitmap Photograph(const Image::Subject& subject);

  bool MustPhotograph(const ImagePtr& image) { return !image->Pixels() && !textures.Find(image); }
  GpuMeshes& Meshes() { return meshes; }
  void DropUnused();

 private:
  static void Begin(const Canvas& canvas, bool clearColors);
  void DrawOpaque(const Solid& solid, const Eye& eye);
  void DrawBlended(const Solid& solid);

  gl::Pacer pacer;
  GpuMeshes meshes;
  SharedCache<Image, gl::Texture> textures;
  SurfacePass surfaces;
  ShadowVolumes volumes;
  OutlinePass outlines;
  SkyPass sky;
  SpritePass sprites;
};

}  // namespace pg::render
