/*
 * Draws meshes with a shader program chosen by what each one needs: its shading, shadow, fog and
 * number of lamps. Begin stores pointers to the frame's light, eye and shadows, and must come
 * before Draw. Draw picks the features, and Use finds or builds their program and sends it the
 * frame's values once. Draw then adds what belongs to the one mesh.
 */
#include "engine/render/passes/surface_pass.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/passes/shadow_map.h"
#include "engine/render/passes/surface_shaders.h"

namespace pg::render {
namespace {

// The fragment shader holds two lamps and Draw names two, so a higher limit needs changes in both.
constexpr std::size_t kMaxLamps = 2;
constexpr float kSunShare = 0.46f;  // With the ambient light, sunny level ground shows about its own colour.
constexpr float kLampShare = 0.35f;
constexpr float kDuskAmbient = 0.4f;  // What is left of the ambient light without any sun.
constexpr float kShadowOffsetInTexels = 0.8f;

Vec3 SunLight(const Lighting& lighting) { return lighting.sunColor * lighting.sunIntensity * kSunShare; }

Vec3 Ambient(const Lighting& lighting, Color color) {
  return Vec3(color) * glm::mix(kDuskAmbient, 1.0f, std::min(lighting.sunIntensity, 1.0f));
}

}  // namespace

// Level ground faces straight up, so it takes the sky's ambient light alone, and the sun by its
// downward part. The small addend keeps the division defined in full darkness, where the result is
// 1.
Vec3 ShadeOnLevelGround(const Lighting& lighting) {
  const Vec3 ambient = Ambient(lighting, lighting.atmosphere.ambientSky) + 1e-3f;
  return ambient / (ambient + SunLight(lighting) * std::max(-lighting.sunDirection.y, 0.0f));
}

void SurfacePass::Begin(const Lighting& newLighting, const Eye& newEye, const ShadowMap* newShadows, float newSeconds) {
  lighting = &newLighting;
  eye = &newEye;
  shadows = newShadows;
  seconds = newSeconds;
  // Uniforms stay with their program, so each one must be sent the new frame's values at its next
  // use.
  for (auto& [features, variant] : variants) variant.hasFrameValues = false;
  if (shadows) shadows->Depths().Bind();
}

int SurfacePass::Draw(const Solid& solid, const GpuMesh& mesh) {
  const Material& material = solid.material;
  const bool lit = material.shading != Shading::kUnlit && material.shading != Shading::kGhost;
  // Unlit meshes need no program of their own: they use the lit one with emission 1, which cancels
  // the light of sun, sky and lamps.
  const bool plain = material.shading == Shading::kUnlit || material.shading == Shading::kSeeThrough;
  const std::vector<Lamp> lamps = lit ? LampsNear(solid.bounds) : std::vector<Lamp>{};
  const Bounds seen = solid.bounds.Transformed(eye->worldToEye);
  gl::Program& program = Use({.shading = plain ? Shading::kLit : material.shading,
                              .shadowed = lit && shadows && shadows->Covers(solid.bounds),
                              .fogged = seen.max.z > lighting->atmosphere.fogStart,
                              .lamps = static_cast<int>(lamps.size())});

  const Mat4 modelToClip = eye->worldToClip * solid.pose;
  program.Set("modelToClip", modelToClip);
  program.Set("modelToWorld", solid.pose);
  program.Set("normalToWorld", glm::transpose(glm::inverse(glm::mat3(solid.pose))));
  program.Set("tint", Vec3(material.color));
  program.Set("opacity", std::min(material.color.a, 1.0f));
  program.Set("emission", material.shading == Shading::kUnlit ? 1.0f : material.emission);
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    const Lamp& lamp = lamps[i];
    // This spares the shader a division: a range of 4 gives 0.0625, and the light ends where the
    // squared distance times that reaches 1.
    program.Set(i == 0 ? "lampPlace[0]" : "lampPlace[1]", Vec4(lamp.position, 1 / (lamp.range * lamp.range)));
    program.Set(i == 0 ? "lampColor[0]" : "lampColor[1]", lamp.color * kLampShare);
  }
  FaceFrontOf(solid);
  return mesh.Draw(modelToClip);
}

gl::Program& SurfacePass::Use(const Features& features) {
  auto found = variants.find(features);
  if (found == variants.end()) {
    const std::string prelude = fmt::format(
        "#define SHADOWED {:d}\n#define FOGGED {:d}\n#define LAMPS {}\n"
        "#define GLOSSY {:d}\n#define GHOST {:d}\n#define WATER {:d}",
        features.shadowed, features.fogged, features.lamps, features.shading == Shading::kGlossy,
        features.shading == Shading::kGhost, features.shading == Shading::kWater);
    found = variants.emplace(features, Variant{{kSurfaceVertexShader, kSurfaceFragmentShader, prelude}}).first;
  }
  Variant& variant = found->second;
  variant.program.Use();
  if (!std::exchange(variant.hasFrameValues, true)) SetFrameValues(variant.program);
  return variant.program;
}

void SurfacePass::SetFrameValues(gl::Program& program) const {
  const Atmosphere& air = lighting->atmosphere;
  // Fog from 20 to 60 gives a slope of 0.025 and an offset of -0.5, so a depth of 40 is half
  // fogged. The floor keeps the slope finite when both ends meet.
  const float fogSlope = 1 / std::max(air.fogEnd - air.fogStart, 1e-3f);
  // A perspective matrix has 0 here and a parallel one 1. A parallel eye has no single place, so
  // its direction is sent with w = 0.
  const bool perspective = eye->projection[3][3] == 0;
  program.Set("toSun", -lighting->sunDirection);
  program.Set("sunLight", SunLight(*lighting));
  program.Set("ambientSky", Ambient(*lighting, air.ambientSky));
  program.Set("ambientGround", Ambient(*lighting, air.ambientGround));
  program.Set("saturation", lighting->saturation);
  program.Set("fogRamp", Vec2(fogSlope, -air.fogStart * fogSlope));
  program.Set("fogColor", Vec3(air.skyHorizon));
  program.Set("eye", perspective ? Vec4(eye->Position(), 1) : Vec4(-eye->Forward(), 0));
  program.Set("seconds", seconds);
  if (!shadows) return;
  program.Set("worldToShadowMap", shadows->WorldToMap());
  program.Set("shadowOffset", shadows->TexelSize() * kShadowOffsetInTexels);
}

std::vector<Lamp> SurfacePass::LampsNear(const Bounds& bounds) const {
  std::vector<Lamp> lamps = lighting->lamps;
  // A lamp's light has faded to nothing at its range, so one exactly that far away is dropped too.
  std::erase_if(lamps, [&](const Lamp& lamp) { return bounds.DistanceTo(lamp.position) >= lamp.range; });
  // Where more reach one mesh, those that the viewer is nearest to matter most.
  std::ranges::sort(lamps, {}, [&](const Lamp& lamp) { return glm::distance(lamp.position, eye->Position()); });
  lamps.resize(std::min(lamps.size(), kMaxLamps));
  return lamps;
}

}  // namespace pg::render
