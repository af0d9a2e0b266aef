#pragma once

#include <map>

#include "engine/render/gl/program.h"
#include "engine/render/gl/texture.h"
#include "engine/render/gl/vertex_buffer.h"
#include "engine/render/passes/draw_list.h"

namespace pg::render {

// Draws particles and trails.
class SpritePass {
 public:
  SpritePass();

  // `picture` is the texture of the batch's image, or null when it has a shape.
  void Draw(const SpriteBatch& batch, const gl::Texture* picture, const Eye& eye);

 private:
  const gl::Texture& TextureOf(ParticleShape shape);

  gl::Program program;
  gl::VertexBuffer buffer{3, 2, 4};
  std::map<ParticleShape, gl::Texture> shapes;
};

}  // namespace pg::render
