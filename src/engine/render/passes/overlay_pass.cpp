/*
 * Keeps a multisampled target for a small picture and lays that picture over a finished frame with
 * one textured triangle. Samples has to come before Apply, which reads the target it made. The
 * picture fills only the bottom left corner of a target that grows but does not shrink.
 */
#include "engine/render/passes/overlay_pass.h"

#include <GLES3/gl3.h>

namespace pg::render {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner, 0, 1); })";

constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 origin;
out vec4 result;
void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy - origin), 0); })";

}  // namespace

OverlayPass::OverlayPass() : program(kVertexShader, kFragmentShader) {
  // One triangle reaching out to 3 covers the whole -1..1 square, and the scissor in Apply cuts it
  // to the area.
  screen.SetVertices(std::vector<Vec2>{{-1, -1}, {-1, 3}, {3, -1}});
}

const gl::RenderTarget& OverlayPass::Samples(glm::ivec2 size) {
  constexpr int kStep = 128;  // So that a picture that swells does not need a new target in each frame.
  // A width of 300 gives 384, and so does 256, since a full step is added after rounding down.
  const glm::ivec2 needed = (size / kStep + 1) * kStep;
  return gl::Sized(samples, samples ? glm::max(samples->Size(), needed) : needed,
                   gl::RenderTarget::Kind::kMultisampled);
}

void OverlayPass::Apply(const gl::RenderTarget& frame, PixelRect area) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, area.size.x, area.size.y);
  samples->ResolveInto(gl::Sized(resolved, samples->Size(), gl::RenderTarget::Kind::kPlain), false);

  frame.Bind();
  glScissor(area.corner.x, area.corner.y, area.size.x, area.size.y);
  resolved->Colors().Bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program.Use();
  program.Set("origin", Vec2(area.corner));
  screen.Draw();
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace pg::render
