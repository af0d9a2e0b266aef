/*
 * Paints the sky's gradient over the whole viewport from a grid of clip space corners. The vertex
 * shader finds the colour from each corner's view ray, and the pixels between are interpolated.
 * Depth is ignored, so this has to be drawn before the solids.
 */
#include "engine/render/passes/sky_pass.h"

#include <GLES3/gl3.h>

namespace pg::render {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 24;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform mat3 cornerToRay;
uniform vec3 top, horizon, bottom;
out vec3 color;
void main() {
  gl_Position = vec4(corner, 1, 1);
  float rise = normalize(cornerToRay * vec3(corner, 1)).y;
  // Cameras mostly look down, so the deep colour begins low.
  color = mix(rise > 0.0 ? top : bottom, horizon, exp(-6.5 * abs(rise)));
})";

constexpr const char* kFragmentShader = R"(
in vec3 color;
out vec4 result;
void main() { result = vec4(color, 1); })";

}  // namespace

SkyPass::SkyPass() : program(kVertexShader, kFragmentShader) {
  std::vector<Vec2> corners;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Both triangles run clockwise on the screen, which Draw declares to be the front, or
      // culling would drop them.
      for (const Vec2 step : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
        corners.push_back((Vec2(column, row) + step) / Vec2(kColumns, kRows) * 2.0f - 1.0f);
      }
    }
  }
  grid.SetVertices(corners);
}

void SkyPass::Draw(const Atmosphere& atmosphere, const Eye& eye) {
  program.Use();
  // With a vertical field of view of 90 degrees, the middle of the top edge gives up plus forward,
  // a ray rising at 45 degrees.
  program.Set("cornerToRay",
              glm::mat3(eye.Right() / eye.projection[0][0], eye.Up() / eye.projection[1][1], eye.Forward()));
  program.Set("top", Vec3(atmosphere.skyTop));
  program.Set("horizon", Vec3(atmosphere.skyHorizon));
  program.Set("bottom", Vec3(atmosphere.skyBottom));
  glFrontFace(GL_CW);
  // Turning the test off also stops depth writes, so the cleared depth stays.
  glDisable(GL_DEPTH_TEST);
  grid.Draw();
  glEnable(GL_DEPTH_TEST);
}

}  // namespace pg::render
