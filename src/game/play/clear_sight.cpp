#include "game/play/clear_sight.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/game_manager.h"
#include "game/play/layers.h"
#include "game/play/player.h"

namespace pg {
namespace {

constexpr int kSkipSteps = 5;
constexpr uint32_t kAlwaysSolidLayers = 1u << kLaneLayer | 1u << kObstacleLayer;
constexpr float kSecondsToOpaque = 0.1f;
constexpr float kSightHalfWidth = 0.03f;  // Of the box cast to the ball.
constexpr float kShortOfTheBall = 0.08f;  // Where that cast stops: what touches the ball does not hide it.
constexpr float kPieceReach = 0.1f;       // How far from a piece a hit on its collider may lie.

}  // namespace

void ClearSight::OnPhysicsStep() {
  if (++reduceAmount <= kSkipSteps) return;
  reduceAmount = 0;

  const Vec3 forward = Owner().Forward();
  const Vec3 level{forward.x, 0, forward.z};
  constexpr QueryFilter kFadeable{.triggers = true, .layers = ~kAlwaysSolidLayers};
  // The frame is low: under the view, or beyond the ball, it hides nothing.
  constexpr QueryFilter kFadeableAbove{.triggers = true, .layers = ~(kAlwaysSolidLayers | 1u << kRailLayer)};
  Physics& physics = Service<Physics>();
  for (const RayHit& hit : physics.BoxCastAll(Owner().Position(), {boxWidth, boxHeight, boxDepth}, Normalized(level),
                                              FromEuler(level), DistanceToPlayer, kFadeableAbove)) {
    Fade(hit);
  }
  // The box above passes over what stands low in front of a ball below the camera: a rail, or the wall of a higher
  // floor. Along the line to the ball, whatever it meets hides some of it.
  const GameManager* match = GameManager::singleton;
  if (!match || !match->ball) return;
  const Vec3 ball = match->ball->Owner().Position(), sight = ball - Owner().Position();
  const float reach = glm::length(sight) - kShortOfTheBall;
  if (reach <= 0) return;
  const Quat along = LookRotation(sight);
  for (const RayHit& hit : physics.BoxCastAll(Owner().Position(), Vec3(kSightHalfWidth), sight / glm::length(sight),
                                              along, reach, kFadeable)) {
    Fade(hit);
  }
}

void ClearSight::Fade(const RayHit& hit) {
  Object& struck = hit.collider->Owner();
  if (struck.Get<MeshRenderer>()) return struck.GetOrAdd<AutoTransparent>().BeTransparent();
  // A collider without a look of its own stands for the pieces under it; the one that was hit fades.
  Object* nearest = nullptr;
  float nearestDistance = kPieceReach;
  for (Object* piece : struck.Children()) {
    const MeshRenderer* look = piece->Get<MeshRenderer>();
    if (!look || !look->mesh) continue;
    const Vec3 local = piece->ToLocal(hit.point);
    const float distance = glm::length(local - glm::clamp(local, look->mesh->boundsMin, look->mesh->boundsMax));
    if (distance < nearestDistance) nearest = piece, nearestDistance = distance;
  }
  if (nearest) nearest->GetOrAdd<AutoTransparent>().BeTransparent();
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
