/*
 * The GLSL for the interface's quads. The vertex shader takes window pixels to clip space, so x =
 * 400 in a window 800 wide becomes 0, and the fragment shaders work with colours already
 * multiplied by alpha. kShape and kImage call the functions of kCommon, which must be built in
 * with them.
 */
#pragma once

namespace pg::ui::shaders {

// The inputs are the fields of Vertex.
inline constexpr char kVertex[] = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inPoint;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inOther;
layout(location = 4) in vec4 inShape;
layout(location = 5) in vec3 inRelief;
uniform vec2 window;
out vec2 point;
out vec4 color;
out vec4 other;
flat out vec4 shape;
flat out vec3 relief;
void main() {
  gl_Position = vec4(inPosition.xy / window * 2.0 - 1.0, inPosition.z, 1.0);
  point = inPoint;
  color = inColor;
  other = inOther;
  shape = inShape;
  relief = inRelief;
})";

// In a box with half sizes 50 and 20 and radius 10, the centre gives 10 + 10 = 20, the way to the
// nearest edge. Coverage spreads an edge over one pixel.
inline constexpr char kCommon[] = R"(
// Pixels from the edge of a rounded rectangle; positive inside.
float Inside(vec2 at, vec4 box) {
  vec2 corner = abs(at) - box.xy + box.z;
  return box.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
}
float Coverage(float inside) { return clamp(inside + 0.5, 0.0, 1.0); }
)";

inline constexpr char kFlat[] = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// The face is the shape moved up by the lip; what it leaves bare at the bottom is darkened. The
// shadow is the shape moved down, seen where the body does not cover.
inline constexpr char kShape[] = R"(
in vec2 point;
in vec4 color;
in vec4 other;
flat in vec4 shape;
flat in vec3 relief;
out vec4 result;
void main() {
  float inside = Inside(point, shape);
  float raised = Inside(point - vec2(0.0, relief.x), shape) - shape.w;
  float lowered = Inside(point + vec2(0.0, relief.y * 0.55), shape);

  float thick = step(0.01, relief.x);
  float lip = thick * (1.0 - Coverage(raised));
  float gleam = thick * step(0.0, point.y) * clamp((raised - inside + shape.w) / max(relief.x, 0.01), 0.0, 1.0) *
                (1.0 - Coverage(inside - shape.w - relief.x * 0.4));
  vec4 face = vec4(mix(color.rgb * (1.0 - 0.22 * lip), color.aaa, 0.42 * gleam), color.a);

  vec4 body = mix(other, face, Coverage(inside - shape.w));
  float shadow = relief.z * smoothstep(-0.5, 0.6, lowered / max(relief.y, 0.01));
  result = mix(vec4(0.0, 0.0, 0.0, shadow), body, Coverage(inside));
})";

// The atlas's red channel says how much of the pixel the letter covers.
inline constexpr char kText[] = R"(
in vec2 point;
in vec4 color;
uniform sampler2D source;
out vec4 result;
void main() { result = color * texture(source, point).r; })";

// `other` holds the texture coordinates and the greyness. The bias of -0.5 picks a slightly
// sharper mipmap level.
inline constexpr char kImage[] = R"(
in vec2 point;
in vec4 color;
in vec4 other;
flat in vec4 shape;
uniform sampler2D source;
out vec4 result;
void main() {
  vec4 texel = texture(source, other.xy, -0.5);
  texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.27, 0.52, 0.1))), other.z);
  result = texel * color * Coverage(Inside(point, shape));
})";

}  // namespace pg::ui::shaders
