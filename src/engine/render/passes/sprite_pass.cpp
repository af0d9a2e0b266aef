/*
 * Draws batches of coloured, textured triangles with the picture handed in, or else with a
 * particle shape painted here. A shape is worked out on the processor at its first use, as a white
 * bitmap with its coverage in alpha, so that the vertex colour tints it. Blending, depth and
 * culling stay as the caller set them.
 */
#include "engine/render/passes/sprite_pass.h"

namespace pg::render {
namespace {

constexpr int kShapeSide = 64;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 worldToClip;
out vec2 uv;
out vec4 color;
void main() {
  gl_Position = worldToClip * vec4(position, 1);
  uv = cornerUv;
  color = cornerColor;
})";

constexpr const char* kFragmentShader = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

// `point` is in -1..1.
float Coverage(ParticleShape shape, Vec2 point) {
  // Full until 0.07 before the limit, then falling to nothing at it. That is about two texels,
  // each being 2 / 64 wide.
  const auto within = [](float distance, float limit) { return 1 - glm::smoothstep(limit - 0.07f, limit, distance); };
  const float radius = glm::length(point);
  const Vec2 offset = glm::abs(point);
  switch (shape) {
    case ParticleShape::kSoft: return 1 - glm::smoothstep(0.1f, 0.98f, radius);
    case ParticleShape::kDisc: return within(radius, 0.98f);
    case ParticleShape::kSquare: return within(offset.x, 0.9f) * within(offset.y, 0.7f);
    // Along an axis this is still full at 1, while on the diagonal it ends at about 0.37 in x and
    // y, which makes four points.
    case ParticleShape::kStar: return within(std::pow(offset.x, 0.6f) + std::pow(offset.y, 0.6f), 1.1f);
    case ParticleShape::kRing: return within(std::abs(radius - 0.87f), 0.11f);
  }
  return 0;
}

Bitmap Paint(ParticleShape shape) {
  Bitmap bitmap(kShapeSide, kShapeSide, Bitmap::Pixel(255));
  for (int y = 0; y < kShapeSide; ++y) {
    for (int x = 0; x < kShapeSide; ++x) {
      // Takes the middle of each texel, so x from 0 to 63 gives -0.984 to 0.984.
      const Vec2 point = (Vec2(x, y) + 0.5f) * (2.0f / kShapeSide) - 1.0f;
      bitmap.At(x, y).a = static_cast<std::uint8_t>(255 * Coverage(shape, point));
    }
  }
  return bitmap;
}

}  // namespace

SpritePass::SpritePass() : program(kVertexShader, kFragmentShader) {}

void SpritePass::Draw(const SpriteBatch& batch, const gl::Texture* picture, const Eye& eye) {
  (picture ? *picture : TextureOf(batch.shape)).Bind();
  program.Use();
  program.Set("worldToClip", eye.worldToClip);
  buffer.SetVertices(batch.vertices);
  buffer.Draw();
}

const gl::Texture& SpritePass::TextureOf(ParticleShape shape) {
  auto found = shapes.find(shape);
  if (found == shapes.end()) found = shapes.emplace(shape, Paint(shape)).first;
  return found->second;
}

}  // namespace pg::render
