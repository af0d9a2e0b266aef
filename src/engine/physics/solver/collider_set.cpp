/*
 * Mirrors the state of colliders into the solids that the solver works with. A query and a step
 * both begin by rereading the colliders, which also builds solids for new entries; then the solids
 * are placed, or swept from where the last step left them. The end of a frame measures speeds over
 * the whole frame, and later sweeps use them while the pose is still the frame's.
 */
#include "engine/physics/solver/collider_set.h"

#include "engine/physics/rigid_body.h"

namespace pg::physics {
namespace {

// Further than this in one step, a collider was put somewhere else rather than moved there.
constexpr double kLongestSweep = 0.6;

RigidBody* LiveBodyOf(const Collider& collider) {
  RigidBody* body = collider.AttachedBody();
  return body && body->IsLive() ? body : nullptr;
}

}  // namespace

void ColliderSet::Remove(const Collider& collider) {
  std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

void ColliderSet::PlaceAll() {
  ReadAll();
  for (Entry& entry : entries) {
    if (entry.solid->to != entry.pose) entry.solid->Place(entry.pose);
  }
}

void ColliderSet::SweepAll(double seconds) {
  ReadAll();
  for (Entry& entry : entries) {
    // This pose becomes the start of the next sweep, whether the solid is swept now or not.
    const Pose start = std::exchange(entry.stepPose, entry.pose);
    if (start != entry.pose && glm::distance(start.position, entry.pose.position) < kLongestSweep) {
      // A step sees the work of one frame or of two, so what frames move has its speed from the frame.
      const bool movedByFrame = entry.pose == entry.framePose;
      entry.solid->Sweep(start, entry.pose,
                         movedByFrame ? entry.frameMotion : Motion::Between(start, entry.pose, seconds));
    } else if (entry.solid->Moving() || entry.solid->to != entry.pose) {
      // Reached after a jump of 0.6 or more, and by a solid that still counts as moving though its
      // pose no longer changes.
      entry.solid->Place(entry.pose);
    }
  }
}

void ColliderSet::EndFrame(double seconds) {
  if (seconds <= 0) return;
  for (Entry& entry : entries) {
    if (!entry.solid) continue;
    ReadPose(entry);
    const Pose start = std::exchange(entry.framePose, entry.pose);
    entry.frameMotion = start == entry.pose ? Motion{} : Motion::Between(start, entry.pose, seconds);
  }
}

void ColliderSet::ReadAll() {
  for (Entry& entry : entries) {
    ReadPose(entry);
    entry.solid->isTrigger = entry.collider->isTrigger;
    entry.solid->surface = entry.collider->surface;
    if (bodiesStale) entry.solid->body = LiveBodyOf(*entry.collider);
  }
  bodiesStale = false;
}

void ColliderSet::ReadPose(Entry& entry) {
  const Object& object = entry.collider->Owner();
  // The exchange stores the new version while the old one is compared. A new entry can match by
  // chance, hence the test for a solid.
  if (std::exchange(entry.poseVersion, object.PoseVersion()) == object.PoseVersion() && entry.solid) return;
  entry.pose = {object.ToWorld(entry.collider->center), glm::normalize(glm::dquat(object.Rotation()))};
  // The scale is built into the shape, so a changed scale needs a new solid and a changed pose
  // does not.
  if (entry.solid && entry.scale == object.Scale()) return;

  if (!entry.solid) entry.stepPose = entry.framePose = entry.pose;
  // A rebuilt solid keeps its number, so its place in lists sorted by id stays the same.
  const int id = entry.solid ? entry.solid->id : nextId++;
  entry.scale = object.Scale();
  entry.solid =
      std::make_unique<Solid>(space, *entry.collider, id, entry.collider->LocalShape(), entry.scale, entry.pose);
  entry.solid->body = LiveBodyOf(*entry.collider);
}

}  // namespace pg::physics
