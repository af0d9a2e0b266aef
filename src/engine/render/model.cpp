/*
 * Gathers the enabled meshes of an object tree into a flat list with poses relative to the root,
 * and measures the boxes around such lists.
 */
#include "engine/render/model.h"

#include "engine/render/mesh_renderer.h"

namespace pg {
namespace {

void Collect(const Object& object, const Mat4& pose, Model& model) {
  for (const auto& component : object.Components()) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
    if (renderer && renderer->IsEnabled() && renderer->mesh)
      model.push_back({renderer->mesh, pose, renderer->material});
  }
  for (const Object* child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    Collect(*child, pose * ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale()), model);
  }
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& pose) const {
  const Vec3 center = pose * Vec4(Center(), 1);
  // With absolute values the axes' contributions add up instead of cancelling, so a cube of size 2
  // turned 45 degrees about Y gets a half width of 1.41.
  const glm::mat3 reach(glm::abs(Vec3(pose[0])), glm::abs(Vec3(pose[1])), glm::abs(Vec3(pose[2])));
  const Vec3 half = reach * Size() * 0.5f;
  return {center - half, center + half};
}

Model ModelOf(const Object& root) {
  Model model;
  // Starting from the identity leaves out the root's own transform. Its active flag is not checked
  // either, only those of its descendants.
  Collect(root, Mat4(1), model);
  return model;
}

Bounds BoundsOf(const ModelPart& part) {
  return Bounds{part.mesh->boundsMin, part.mesh->boundsMax}.Transformed(part.pose);
}

Bounds BoundsOf(const Model& model) {
  Bounds whole = model.empty() ? Bounds{} : BoundsOf(model.front());
  for (const ModelPart& part : model) {
    const Bounds bounds = BoundsOf(part);
    whole = {glm::min(whole.min, bounds.min), glm::max(whole.max, bounds.max)};
  }
  return whole;
}

}  // namespace pg
