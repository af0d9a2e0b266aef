#include "engine/render/passes/edge_filter.h"

#include <GLES3/gl3.h>

#include "engine/core/math.h"

namespace pg::render {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner, 0, 1); })";

// Reading the picture is what costs here, and the four pixels of a square can share what they read through the
// derivatives. Whole colours are compared, since a red rail is as bright as the grass beside it.
constexpr const char* kCommon = R"(
uniform sampler2D picture;
uniform vec2 texel;
vec3 At(vec2 point) { return textureLod(picture, point * texel, 0.0).rgb; }
float Sum(vec3 difference) { return dot(abs(difference), vec3(1)); }
// From the pixel's square of four to its neighbours outside; each part is 1 or -1.
vec2 Outwards(vec2 pixel) { return fract(pixel * 0.5) * 4.0 - 2.0; }
)";

// Keeps the squares whose corners differ.
constexpr const char* kMarkShader = R"(
void main() {
  vec3 corner = At(gl_FragCoord.xy + 0.5 * Outwards(gl_FragCoord.xy));
  if (Sum(fwidth(corner)) < 0.035) discard;
})";

// A slanted edge is drawn as a flight of steps. Walking to both ends of the step that the pixel lies on tells where
// the true edge crosses it, and so how much of the colour on the other side belongs to it.
constexpr const char* kBlendShader = R"(
out vec4 result;

// Gives the distance to the step's end and what lies there on the border between the two rows: towards -0.5 where the
// pixel's own colour has taken both, and towards 0.5 where the other has. Long steps need less precision.
vec2 Walk(vec2 from, vec2 way, float limit, vec3 middle, vec3 toOther) {
  float reach = 0.0, stride, lean;
  do {
    stride = max(1.0, floor(reach * 0.7));
    reach += stride;
    lean = dot(At(from + way * reach) - middle, toOther);
  } while (abs(lean) < 0.22 && reach < limit);
  return vec2(reach - 0.5 * stride, lean);
}

void main() {
  // The neighbours are named as for the top right pixel of a square; the others see them mirrored.
  vec2 pixel = gl_FragCoord.xy, outwards = Outwards(pixel);
  vec3 own = At(pixel), ne = At(pixel + outwards);
  vec3 n = At(pixel + vec2(0, outwards.y)), e = At(pixel + vec2(outwards.x, 0));
  vec3 w = own - outwards.x * dFdx(own), nw = n - outwards.x * dFdx(n);
  vec3 s = own - outwards.y * dFdy(own), se = e - outwards.y * dFdy(e), sw = w - outwards.y * dFdy(w);
  bool level = 2.0 * Sum(n + s - 2.0 * own) + Sum(ne + se - 2.0 * e) + Sum(nw + sw - 2.0 * w) >=
               2.0 * Sum(e + w - 2.0 * own) + Sum(ne + nw - 2.0 * n) + Sum(se + sw - 2.0 * s);

  vec3 inner = level ? s : w, outer = level ? n : e;
  bool isOuter = Sum(outer - own) > Sum(inner - own);
  vec3 other = isOuter ? outer : inner;
  vec2 along = level ? vec2(1, 0) : vec2(0, 1);
  vec2 border = pixel + along.yx * outwards * (isOuter ? 0.5 : -0.5);
  vec3 middle = 0.5 * (own + other), contrast = other - own;
  vec3 toOther = contrast / max(dot(contrast, contrast), 1e-5);

  float limit = Sum(contrast) < 0.06 ? 0.0 : 13.0;
  vec2 one = Walk(border, along, limit, middle, toOther), two = Walk(border, -along, limit, middle, toOther);
  vec2 end = one.x < two.x || (one.x == two.x && one.y > two.y) ? one : two;
  float share = end.y > 0.22 ? 0.5 - end.x / (one.x + two.x) : 0.0;

  // Diagonals and specks have no steps to walk along; they yield to what surrounds them.
  float surrounded = clamp(dot((2.0 * (n + s + e + w) + ne + sw + nw + se) / 12.0 - own, toOther), 0.0, 1.0);
  share = max(share, min(surrounded * 1.1 - 0.42, 0.3));
  result = vec4(mix(own, other, share), 1);
})";

}  // namespace

EdgeFilter::EdgeFilter() : mark(kVertexShader, kMarkShader, kCommon), blend(kVertexShader, kBlendShader, kCommon) {
  screen.SetVertices(std::vector<Vec2>{{-1, -1}, {-1, 3}, {3, -1}});
}

void EdgeFilter::Apply(const gl::RenderTarget& frame) {
  frame.ResolveInto(gl::Sized(stepped, frame.Size(), gl::RenderTarget::Kind::kPlain), false);
  frame.Bind();
  stepped->Colors().Bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  const auto draw = [&](gl::Program& program) {
    program.Use();
    program.Set("texel", 1.0f / Vec2(frame.Size()));
    screen.Draw();
  };

  // A software renderer runs every branch of a shader, so it is the stencil that spares the plain areas.
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  draw(mark);

  glStencilFunc(GL_EQUAL, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  draw(blend);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace pg::render
