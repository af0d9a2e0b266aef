/*
 * Keeps an object's local pose and works out its world matrix when somebody asks for it. A change
 * marks the branch stale, and the next reading rebuilds the matrix, with those of stale ancestors.
 * A stepped pose also remembers where it began, so that drawing can blend from there to the
 * current pose.
 */
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace pg {

Object& Object::SetLocalPosition(Vec3 position) {
  // Moving the start of the glide along with the position leaves nothing to blend, which makes
  // this a jump.
  localPosition = glide.fromPosition = position;
  PoseChanged();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  localRotation = glide.fromRotation = glm::normalize(rotation);
  PoseChanged();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  localScale = scale;
  PoseChanged();
  return *this;
}

void Object::SetRestPosition(Vec3 position) {
  if (std::exchange(restPosition, position) != position) PoseChanged();
}

Object& Object::SetPosition(Vec3 position) {
  // Undoes `Matrix`, which adds the rest position before it applies the parent.
  return SetLocalPosition((parent ? parent->ToLocal(position) : position) - restPosition);
}

Object& Object::SetRotation(Quat rotation) {
  // The conjugate is the inverse only for unit quaternions, which is why `SetLocalRotation`
  // normalizes.
  return SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

// Below a stale matrix all are stale, so the walk can stop there.
void Object::PoseChanged() {
  if (std::exchange(matrixStale, true)) return;
  for (Object* child : children) child->PoseChanged();
}

const Mat4& Object::Matrix() const {
  if (std::exchange(matrixStale, false)) {
    matrix = ComposeMatrix(restPosition + localPosition, localRotation, localScale);
    if (parent) matrix = parent->Matrix() * matrix;
    // Counts rebuilds, not writes, so two writes between readings raise it by one.
    ++poseVersion;
  }
  return matrix;
}

uint64_t Object::PoseVersion() const {
  Matrix();
  return poseVersion;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes(Matrix());
  // An object that is scaled to nothing has every point at its origin.
  if (glm::determinant(axes) == 0) return Vec3(0);
  return glm::inverse(axes) * (worldPoint - Position());
}

void Object::SetSteppedPose(Vec3 position, Quat rotation) {
  const int64_t step = world.time.physicsSteps;
  // A second call within the same step keeps the first start, so the glide covers the whole step.
  const Glide from = glide.step == step ? glide : Glide{localPosition, localRotation, step};
  SetPosition(position).SetRotation(rotation);
  // The setters above have overwritten the start, so it is put back.
  glide = from;
}

bool Object::IsGliding() const { return glide.step == world.time.physicsSteps || (parent && parent->IsGliding()); }

Mat4 Object::DrawMatrix() const {
  if (!IsGliding()) return Matrix();
  // An object that glides only because an ancestor does uses its own current pose.
  const float t = glide.step == world.time.physicsSteps ? world.time.stepFraction : 1;
  // From x = 2 to 4, a step fraction of 0.25 draws it at 2.5.
  const Mat4 local = ComposeMatrix(restPosition + glm::mix(glide.fromPosition, localPosition, t),
                                   glm::slerp(glide.fromRotation, localRotation, t), localScale);
  return parent ? parent->DrawMatrix() * local : local;
}

}  // namespace pg
