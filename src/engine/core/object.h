#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pg {

class Component;
class Object;
class World;

// A named recipe for an object. No handler runs until the whole object is built.
struct Template {
  std::string name;
  std::function<void(Object& root)> build;

  explicit operator bool() const { return build != nullptr; }
};

// A node of the scene: a pose, children and components.
class Object final : public Entity {
 public:
  std::string name;
  std::string tag;
  int layer = 0;           // A new child starts on its parent's layer.
  bool searchable = true;  // False hides it and its children from `FindObject` and `FindWithTag`.

  ~Object() override;

  // Components. On an active object outside a builder, the creation handler runs before `Add` returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const;
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // These three include the object itself, and inactive objects.
  template <class T>
  T* GetInParents() const;
  template <class T>
  T* GetInChildren() const;
  template <class T>
  std::vector<T*> GetAllInChildren() const;
  // A handler may add components, so call handlers by index.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Hierarchy.
  Object& AddChild(std::string childName);
  Object& AddChild(const Template& recipe);  // Keeps the template's plain name.
  Object* Parent() const { return parent; }
  const std::vector<Object*>& Children() const { return children; }  // Copy it to add or move children in a loop.
  int ChildCount() const { return static_cast<int>(children.size()); }
  Object& Child(int index) const;
  Object* FindChild(std::string_view path) const;  // A name, or names joined by '/'; inactive ones too.
  Object* FindDescendant(std::string_view descendantName) const;
  bool IsWithin(const Object& ancestor) const;  // Also true for the object itself.
  void SetParent(Object* newParent, bool keepWorldPose = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetLayerRecursively(int newLayer);
  // The template that made it, if one did; instantiating that gives a fresh copy.
  const Template& Source() const { return source; }

  // Life.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf; }
  bool IsActive() const { return activeInHierarchy; }
  // Takes effect, with the children, at the next destruction point of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const;
  // Makes it a root that survives scene changes.
  void KeepAcrossScenes();
  bool IsPersistent() const { return parent ? parent->IsPersistent() : persistent; }

  // Pose relative to the parent.
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
  Object& SetLocalScale(Vec3 scale);
  Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
  // Where the local position counts from. Zero, except where the interface's layout has put the object.
  Vec3 RestPosition() const { return restPosition; }
  void SetRestPosition(Vec3 position);

  // Pose in the world.
  const Mat4& Matrix() const;
  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }  // Ignores shear.
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }
  Object& LookAt(Vec3 target) { return SetRotation(LookRotation(target - Position())); }

  // Differs from the last reading whenever the world pose has been written since, here or on an ancestor.
  uint64_t PoseVersion() const;

  // A world pose reached within a physics step. Unlike the setters above, which jump, it is drawn as a glide.
  void SetSteppedPose(Vec3 position, Quat rotation);
  Mat4 DrawMatrix() const;
  Vec3 DrawPosition() const { return DrawMatrix()[3]; }

 private:
  friend class Component;
  friend class World;

  struct Glide {
    Vec3 fromPosition{0};
    Quat fromRotation = kNoRotation;
    int64_t step = -1;  // The physics step that it belongs to.
  };

  Object(World& world, std::string name);

  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Object*>& Siblings() const;
  void RefreshActive();
  void CollectActivationChanges(std::vector<Component*>& affected);
  void PoseChanged();
  bool IsGliding() const;
  template <class T>
  void Collect(std::vector<T*>& found) const;

  World& world;
  Object* parent = nullptr;
  std::vector<Object*> children;  // Owned; the world frees them.
  std::vector<std::unique_ptr<Component>> components;
  Template source;

  Vec3 restPosition{0};
  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  Glide glide;
  mutable Mat4 matrix{1};
  mutable uint64_t poseVersion = 0;
  mutable bool matrixStale = true;

  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool doomed = false;
  bool persistent = false;
};

// A new root object of the current scene.
Object& NewObject(std::string name);

struct Placement {
  Object* parent = nullptr;
  std::optional<Vec3> position;  // In the world. Without one, the template's own pose is relative to the parent.
  std::optional<Quat> rotation;
  std::function<void(Object&)> configure;  // Runs after the template and before any creation handler.
};

// Builds the template as an object named "<name>(Clone)", then runs its creation and enabling handlers.
Object& Instantiate(const Template& recipe, const Placement& placement = {});
inline Object& Instantiate(const Template& recipe, Object& parent) { return Instantiate(recipe, {.parent = &parent}); }

// Both skip inactive, doomed and unsearchable objects.
Object* FindObject(std::string_view name);
Object* FindWithTag(std::string_view tag);

template <class T>
T* Object::Get() const {
  for (const auto& component : components) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* Object::GetInParents() const {
  T* found = Get<T>();
  return found || !parent ? found : parent->GetInParents<T>();
}

template <class T>
T* Object::GetInChildren() const {
  T* found = Get<T>();
  for (auto child = children.begin(); !found && child != children.end(); ++child) found = (*child)->GetInChildren<T>();
  return found;
}

template <class T>
std::vector<T*> Object::GetAllInChildren() const {
  std::vector<T*> found;
  Collect(found);
  return found;
}

template <class T>
void Object::Collect(std::vector<T*>& found) const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  for (const Object* child : children) child->Collect(found);
}

}  // namespace pg
