#include "game/play/clear_sight.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/layers.h"

namespace pg {
namespace {

constexpr int kSkipSteps = 5;
constexpr uint32_t kAlwaysSolidLayers = 1u << kLaneLayer | 1u << kObstacleLayer;
constexpr float kSecondsToOpaque = 0.1f;

}  // namespace

void ClearSight::OnPhysicsStep() {
  if (++reduceAmount <= kSkipSteps) return;
  reduceAmount = 0;

  const Vec3 forward = Owner().Forward();
  const Vec3 level{forward.x, 0, forward.z};
  for (const RayHit& hit : Service<Physics>().BoxCastAll(Owner().Position(), {boxWidth, boxHeight, boxDepth},
                                                         Normalized(level), FromEuler(level), DistanceToPlayer,
                                                         {.triggers = true, .layers = ~kAlwaysSolidLayers})) {
    if (hit.collider->Get<MeshRenderer>()) hit.collider->Owner().GetOrAdd<AutoTransparent>().BeTransparent();
  }
}

void AutoTransparent::OnCreate() {
  if (const auto* marker = Get<ObstacleHideFull>()) m_TargetTransparancy = marker->hideFull ? 0 : 0.05f;
}

void AutoTransparent::BeTransparent() {
  reduceAmount = 0;
  m_Transparency = m_TargetTransparancy;
  if (saved) return;
  Material& material = Get<MeshRenderer>()->material;
  saved = material;
  material.shading = Shading::kSeeThrough;
}

void AutoTransparent::OnPhysicsStep() {
  if (++reduceAmount > kSkipSteps + 1) m_Transparency += (1 - m_TargetTransparancy) * kPhysicsStep / kSecondsToOpaque;
}

void AutoTransparent::OnUpdate() {
  if (!saved) return;
  Material& material = Get<MeshRenderer>()->material;
  material.color.a = m_Transparency;
  if (m_Transparency < 1) return;
  material = *saved;
  Remove();
}

}  // namespace pg
