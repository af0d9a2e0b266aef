#pragma once

#include <memory>

#include "engine/core/math.h"

namespace pg {

class Image;
class Object;
class World;
namespace gl {
class Texture;
}

// Objects on this layer are left out of the scene; the interface draws them.
inline constexpr int kInterfaceLayer = 5;

struct View {
  Mat4 worldToEye{1};  // Left-handed: the eye looks along +Z.
  Mat4 projection{1};  // To OpenGL's clip space.
};

// In pixels, from the bottom left.
struct PixelRect {
  glm::ivec2 corner{0};
  glm::ivec2 size{0};
};

// What the renderer offers while the interface is drawn. When the pass begins, and again after each of these calls,
// the frame's target is bound with its whole viewport, blending is premultiplied, and depth, culling and scissor tests
// are off. The program and the textures in use are not kept.
class FrameContext {
 public:
  virtual glm::ivec2 Size() const = 0;
  // The scene's camera, for canvases that stand in the world. Null without one.
  virtual const View* SceneView() const = 0;
  // Makes the target's depth that of the scene. Call it before anything is drawn.
  virtual void NeedSceneDepth() = 0;
  // Premultiplied, with the top row at v = 0. Lives as long as the image. Null while it waits for its turn.
  virtual const gl::Texture* TextureOf(const std::shared_ptr<const Image>& image) = 0;
  // Draws the meshes and particles of an object and its descendants, whatever their layer, over what is there, lit
  // from the viewer's shoulder. `view` maps world space to `viewport`; nothing outside `clip` is touched.
  virtual void DrawTree(Object& root, const View& view, PixelRect viewport, PixelRect clip) = 0;

 protected:
  ~FrameContext() = default;
};

// Draws the interface over the finished scene. It lives and dies while the graphics context is current.
class InterfacePass {
 public:
  virtual ~InterfacePass() = default;
  virtual void Draw(World& world, FrameContext& frame) = 0;
  // Whether it is about to cover every pixel, so that the scene need not be drawn.
  virtual bool HidesScene() const { return false; }
};

}  // namespace pg
