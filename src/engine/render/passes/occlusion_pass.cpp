#include "engine/render/passes/occlusion_pass.h"

#include <GLES3/gl3.h>

namespace pg::render {
namespace {

constexpr float kReach = 0.02f;  // As a share of the screen's height.

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
  gl_Position = vec4(corner, 0, 1);
  uv = corner * 0.5 + 0.5;
})";

// The inverse of depth changes evenly across any plane. So where two opposite neighbours are on average nearer than
// the pixel between them, it lies in a crease; where they are much nearer, something merely stands in front.
constexpr const char* kMeasureShader = R"(
in vec2 uv;
uniform highp sampler2D depths;
uniform vec2 reach;
uniform float depthAtInfinity;
out vec4 result;

float Nearness(vec2 at) { return depthAtInfinity - textureLod(depths, at, 0.0).r; }

float Crease(vec2 direction, float scale) {
  vec2 offset = direction * reach;
  float bend = (Nearness(uv + offset) + Nearness(uv - offset)) * scale - 1.0;
  return clamp(min(bend * 110.0 - 0.05, 1.4 - bend * 35.0), 0.0, 1.0);
}

void main() {
  float scale = 0.5 / Nearness(uv);
  float sum = Crease(vec2(0.2, 0.98), scale) + Crease(vec2(-0.3, 0.4), scale) + Crease(vec2(0.7, 0.2), scale);
  result = vec4(1.0 - sum * vec3(0.085, 0.075, 0.055), 1);
})";

constexpr const char* kDarkenShader = R"(
in vec2 uv;
uniform sampler2D occlusion;
out vec4 result;
void main() { result = textureLod(occlusion, uv, 0.0); })";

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
  measure.Set("reach", Vec2(size.y / size.x, 1) * kReach);
  measure.Set("depthAtInfinity", eye.projection[2][2] * 0.5f + 0.5f);
  screen.Draw();

  frame.Bind();
  occlusion->Colors().Bind();
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  darken.Use();
  screen.Draw();
}

}  // namespace pg::render
