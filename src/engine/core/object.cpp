/*
 * Keeps the scene tree and the state that runs down it. Parents hold plain pointers to their
 * children, roots stand in the world's list, and components belong to their object. A change of
 * activity is first spread through the whole branch and then handed to the world, component by
 * component. Destroying only marks an object and queues it with the world, so pointers stay usable
 * until the destruction point.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/world.h"

namespace pg {
namespace {

template <class Match>
Object* Search(const std::vector<Object*>& objects, const Match& matches) {
  for (Object* object : objects) {
    // This skips the children as well, so one unsearchable object hides its whole branch.
    if (!object->IsActive() || !object->searchable) continue;
    // `IsDoomed` walks up the parents, so it is asked only about an object that matches.
    if (matches(*object) && !object->IsDoomed()) return object;
    if (Object* found = Search(object->Children(), matches)) return found;
  }
  return nullptr;
}

}  // namespace

Object::Object(World& world, std::string name) : name(std::move(name)), world(world) {}

Object::~Object() = default;

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  // Must come before `Refresh`, which may run the creation handler, and that may already use the
  // owner.
  added.owner = this;
  world.Refresh(added);
  return added;
}

Object& Object::AddChild(std::string childName) { return world.CreateObject(std::move(childName), this); }

Object& Object::AddChild(const Template& recipe) { return world.Instantiate(recipe, recipe.name, {.parent = this}); }

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fatal(fmt::format("\"{}\" has no child {}", name, index));
  return *children[static_cast<size_t>(index)];
}

Object* Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  // For "a/b" this looks up "a" here and then "b" below it; without a slash, `substr` takes the
  // whole path. Of several children with the same name only the first is tried, even if the rest
  // of the path is not found under it.
  const auto child = std::ranges::find(children, path.substr(0, slash), &Object::name);
  if (child == children.end()) return nullptr;
  return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Object* Object::FindDescendant(std::string_view descendantName) const {
  for (Object* child : children) {
    // Depth first: a match deep inside the first child is found before a second child that matches
    // directly.
    if (child->name == descendantName) return child;
    if (Object* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : world.roots; }

void Object::SetParent(Object* newParent, bool keepWorldPose) {
  if (newParent == parent) return;
  // A cycle would send the walks along parents and children round without end.
  if (newParent && newParent->IsWithin(*this)) Fatal(fmt::format("\"{}\" cannot go inside itself", name));
  // The world pose is read through the old parent, so it must be taken before the move.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();

  // `Siblings` follows `parent`, so the object leaves the old list before `parent` changes and
  // joins the new one after.
  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);
  persistent = false;
  PoseChanged();

  if (keepWorldPose) {
    SetPosition(position).SetRotation(rotation);
    const Vec3 inherited = parent ? parent->Scale() : Vec3(1);
    // A world scale of 2 under a parent of 4 becomes 0.5 here. Where the parent has a zero axis
    // the division is impossible, and the local scale stays as it was.
    if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
  }
  // Comes last, so that handlers see the new parent and the final pose.
  RefreshActive();
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts the list without this object: moving a to 1 in a, b, c gives b, a, c.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetLayerRecursively(int newLayer) {
  layer = newLayer;
  for (Object* child : children) child->SetLayerRecursively(newLayer);
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) RefreshActive();
}

// The whole branch changes before any handler runs, so that each handler sees it in its new state.
void Object::RefreshActive() {
  std::vector<Component*> affected;
  CollectActivationChanges(affected);
  for (Component* component : affected) {
    // Routines end across the branch before the first handler runs.
    if (!component->Owner().IsActive()) component->StopAllRoutines();
  }
  for (Component* component : affected) world.Refresh(*component);
}

void Object::CollectActivationChanges(std::vector<Component*>& affected) {
  const bool active = activeSelf && (!parent || parent->activeInHierarchy);
  // If the result is the same here, nothing below can change either, as children depend on this
  // value and their own flag.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (Object* child : children) child->CollectActivationChanges(affected);
}

void Object::Destroy() {
  if (!std::exchange(doomed, true)) world.doomedObjects.emplace_back(this);
}

void Object::DestroyChildren() {
  // `Destroy` only queues, so the list does not change under the loop.
  for (Object* child : children) child->Destroy();
}

// Children of a destroyed object are not marked themselves, so the ancestors are asked too.
bool Object::IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

void Object::KeepAcrossScenes() {
  // A move to the root clears `persistent`, so the flag has to be set afterwards.
  SetParent(nullptr);
  persistent = true;
}

Object& NewObject(std::string name) { return World::Current().CreateObject(std::move(name), nullptr); }

Object& Instantiate(const Template& recipe, const Placement& placement) {
  return World::Current().Instantiate(recipe, recipe.name + "(Clone)", placement);
}

Object* FindObject(std::string_view name) {
  return Search(World::Current().Roots(), [&](const Object& object) { return object.name == name; });
}

Object* FindWithTag(std::string_view tag) {
  return Search(World::Current().Roots(), [&](const Object& object) { return object.tag == tag; });
}

}  // namespace pg
