/*
 * GLSL source for the two stages that shade meshes. The vertex stage lights each corner twice,
 * once in sun and once in shade, and the fragment stage mixes the two by the shadow map, then adds
 * lamps, gloss, ripples and fog. The outputs of the one must match the inputs of the other in name
 * and type.
 */
#pragma once

// Both are preceded by SHADOWED, FOGGED, GLOSSY, GHOST, WATER (each 0 or 1) and LAMPS (how many).

namespace pg::render {

// A normal that points up takes its ambient light from the sky, one that points down from the
// ground, and a wall half from each. Where glow and emission reach 1, both colours equal the
// albedo and the albedo passed on for the lamps becomes 0, so no light changes the surface. The
// shadow point is moved out along the normal, or faces would tend to shade themselves. fogDepth
// stays unclamped here, since clamping before interpolation would bend the ramp across large
// triangles.
inline constexpr const char* kSurfaceVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;

uniform mat4 modelToClip, modelToWorld, worldToShadowMap;
uniform mat3 normalToWorld;
uniform vec3 tint, toSun, sunLight, ambientSky, ambientGround;
uniform float emission, saturation, shadowOffset;
uniform vec2 fogRamp;

out vec3 inSun, inShade, shadowPoint, albedo, worldPoint, worldNormal;
out float fogDepth;

void main() {
  gl_Position = modelToClip * vec4(position, 1);
  worldPoint = (modelToWorld * vec4(position, 1)).xyz;
  worldNormal = normalize(normalToWorld * normal);
  albedo = color.rgb * tint;
  albedo = mix(vec3(dot(albedo, vec3(0.3, 0.55, 0.15))), albedo, saturation);

  // Faces that are turned from the sun still differ a little, or shapes in shade would look flat.
  float facing = dot(worldNormal, toSun);
  vec3 ambient = mix(ambientGround, ambientSky, worldNormal.y * 0.5 + 0.5) * (1.0 + 0.12 * min(facing, 0.0));
  float shining = min(glow + emission, 1.0);
  inShade = albedo * mix(ambient, vec3(1), shining);
  inSun = albedo * mix(ambient + sunLight * max(facing, 0.0), vec3(1), shining);
  albedo *= 1.0 - shining;

  shadowPoint = (worldToShadowMap * vec4(worldPoint + worldNormal * shadowOffset, 1)).xyz;
  fogDepth = gl_Position.w * fogRamp.x + fogRamp.y;
})";

// A lamp fades by the square of one minus the squared share of its range: at half range that is
// 0.75 squared, about 0.56, and at full range 0. Ripples keep their strength up to a depth of 7
// and have half of it at 14. Fog comes after all light so that it covers highlights too, and the
// colour is capped at 1 before it is multiplied by alpha.
inline constexpr const char* kSurfaceFragmentShader = R"(
in vec3 inSun, inShade, shadowPoint, albedo, worldPoint, worldNormal;
in float fogDepth;

uniform highp sampler2DShadow shadowMap;
uniform vec3 fogColor, toSun;
uniform vec4 eye;  // A point, or with w = 0 the direction towards an eye at infinity.
uniform vec4 lampPlace[2];  // w: 1 / range squared.
uniform vec3 lampColor[2];
uniform float opacity, seconds;

out vec4 result;

// Close to a sine of period 1, and far cheaper in software.
vec2 Wave(vec2 x) {
  vec2 saw = fract(x) * 2.0 - 1.0;
  return 4.0 * saw * (1.0 - abs(saw));
}

vec3 LampLight(vec4 place, vec3 color) {
  vec3 toLamp = place.xyz - worldPoint;
  float squared = dot(toLamp, toLamp);
  float fade = max(1.0 - squared * place.w, 0.0);
  return color * (fade * fade * (0.6 + 0.4 * dot(worldNormal, toLamp) * inversesqrt(squared + 1e-4)));
}

void main() {
  float alpha = opacity;
#if SHADOWED
  float sun = textureLod(shadowMap, shadowPoint, 0.0);
  vec3 color = mix(inShade, inSun, sun);
#else
  float sun = 1.0;
  vec3 color = inSun;
#endif

#if LAMPS > 0
  color += albedo * LampLight(lampPlace[0], lampColor[0]);
#endif
#if LAMPS > 1
  color += albedo * LampLight(lampPlace[1], lampColor[1]);
#endif

#if GLOSSY || GHOST
  vec3 normal = normalize(worldNormal);
  vec3 toEye = normalize(eye.xyz - worldPoint * eye.w);
  float edge = 1.0 - max(dot(normal, toEye), 0.0);
  float highlight = smoothstep(0.955, 0.995, dot(normal, normalize(toEye + toSun)));
  color += highlight * sun * 0.3 + edge * edge * edge * vec3(0.13, 0.16, 0.20);
#endif
#if GHOST
  color = mix(color, vec3(0.62, 0.93, 1.0), 0.3 + 0.7 * edge * edge);
  alpha *= 0.55 + 0.45 * edge;
#endif

#if WATER
  vec2 swell = Wave(worldPoint.zx * vec2(0.83, 0.71) + seconds * vec2(0.11, -0.09));
  vec2 ripple = Wave(worldPoint.xz * vec2(1.13, 1.57) + swell * 0.24 + seconds * vec2(0.07, 0.13));
  float height = ripple.x * ripple.y + 0.22 * (swell.x - swell.y);
  float nearness = min(gl_FragCoord.w * 7.0, 1.0);  // Far ripples would only flicker.
  color += nearness * (0.03 * height + 0.16 * clamp(height * 9.0 - 8.0, 0.0, 1.0));
#endif

#if FOGGED
  color = mix(color, fogColor, clamp(fogDepth, 0.0, 1.0));
#endif
  result = vec4(min(color, 1.0) * alpha, alpha);
})";

}  // namespace pg::render
