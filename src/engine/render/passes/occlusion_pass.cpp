#include "engine/render/passes/occlusion_pass.h"

#include <GLES3/gl3.h>

namespace pg::render {
namespace {

constexpr float kReach = 0.02f;  // As a share of the screen's height.

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner, 0, 1); })";

// The inverse of depth changes evenly across any plane. So where two opposite neighbours are on average nearer than
// the pixel between them, it lies in a crease; where they are much nearer, something merely stands in front.
// The four pixels of a square each try other neighbours, and the second shader averages them.
constexpr const char* kMeasureShader = R"(
uniform highp sampler2D depths;
uniform vec2 lastPixel;
uniform float reach, depthAtInfinity;
out vec4 result;

float Nearness(vec2 pixel) { return depthAtInfinity - texelFetch(depths, ivec2(pixel), 0).r; }

float Crease(vec2 pixel, vec2 direction, float scale) {
  vec2 room = min(pixel, lastPixel - pixel);
  vec2 offset = clamp(round(direction * reach), -room, room);
  float bend = (Nearness(pixel + offset) + Nearness(pixel - offset)) * scale - 1.0;
  return clamp(min(bend * 130.0 - 0.05, 1.4 - bend * 35.0), 0.0, 1.0);
}

void main() {
  vec2 pixel = floor(gl_FragCoord.xy) * 2.0;
  vec2 odd = step(0.5, fract(gl_FragCoord.xy * 0.5));
  vec2 way = vec2(odd.x * 1.2 - 0.6, 0.8) * (1.0 - 0.25 * odd.y - 0.12 * odd.x);
  float scale = 0.5 / Nearness(pixel);
  float sum = Crease(pixel, way, scale) + Crease(pixel, vec2(way.y, -way.x) * 0.5, scale);
  result = vec4(1.0 - sum * vec3(0.15, 0.13, 0.09), 1);
})";

constexpr const char* kDarkenShader = R"(
uniform sampler2D occlusion;
uniform vec2 texel;
out vec4 result;
void main() { result = textureLod(occlusion, round(gl_FragCoord.xy * 0.5) * texel, 0.0); })";

}  // namespace

OcclusionPass::OcclusionPass() : measure(kVertexShader, kMeasureShader), darken(kVertexShader, kDarkenShader) {
  screen.SetVertices(std::vector<Vec2>{{-1, -1}, {-1, 3}, {3, -1}});
}

void OcclusionPass::Apply(const gl::RenderTarget& frame, const Eye& eye) {
  const Vec2 size = frame.Size();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);

  gl::Sized(occlusion, (frame.Size() + 1) / 2, gl::RenderTarget::Kind::kPlain).Bind();
  frame.Depths().Bind();
  measure.Use();
  measure.Set("lastPixel", size - 1.0f);
  measure.Set("reach", size.y * kReach);
  measure.Set("depthAtInfinity", eye.projection[2][2] * 0.5f + 0.5f);
  screen.Draw();

  frame.Bind();
  occlusion->Colors().Bind();
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  darken.Use();
  darken.Set("texel", 1.0f / Vec2(occlusion->Size()));
  screen.Draw();
}

}  // namespace pg::render
