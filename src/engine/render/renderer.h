#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>

#include "engine/render/bitmap.h"

namespace pg {

class Image;
class InterfacePass;
class Window;
class World;

// Draws a world as its main camera sees it, and the interface on top. It only reads the world.
class Renderer {
 public:
  // The window must outlive the renderer.
  explicit Renderer(Window& window);
  ~Renderer();

  // The window's context is current from the constructor on, so the pass can be made straight afterwards.
  void SetInterfacePass(std::unique_ptr<InterfacePass> pass);

  // Draws a frame of `size` pixels and keeps it. The interface's pictures of models are made at their first use; those
  // beyond `maxPhotographs` are left out until a later frame.
  void Draw(World& world, glm::ivec2 size, std::optional<int> maxPhotographs = {});
  // Only the scene's opaque meshes, without shadows or sky: the yardstick for what a frame costs.
  void DrawBare(World& world, glm::ivec2 size);

  // Fills the window with one colour. Unlike a frame, that needs no shader, so it can be shown at once.
  void PresentColor(const glm::vec4& color);

  // These three need a drawn frame.
  void Present();
  Bitmap Screenshot();
  void WaitUntilDrawn();

  Bitmap PixelsOf(const Image& image);

 private:
  class Frame;

  Window& window;
  std::unique_ptr<Frame> frame;
  std::unique_ptr<InterfacePass> interfacePass;
};

}  // namespace pg
