#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace pg {

// What a `Ref` can point to: objects and components. Main thread only.
class Entity {
 public:
  struct Id {
    uint32_t index = 0;
    uint32_t generation = 0;  // No entity has generation 0.
  };

  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  Id EntityId() const { return id; }

  static Entity* Lookup(Id id) {
    return id.generation != 0 && slots[id.index].generation == id.generation ? slots[id.index].entity : nullptr;
  }

  [[noreturn]] static void FailNullReference(const std::type_info& reference);

 protected:
  // From here on every reference reads as null.
  void Retire() { slots[id.index].entity = nullptr; }

 private:
  struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
  };

  static std::vector<Slot> slots;
  static std::vector<uint32_t> freeSlots;

  Id id;
};

// A handle that is used like a pointer and reads as null once its target is gone. `T` may be incomplete where the
// handle is only stored or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : id(target.EntityId()) {}
  Ref(T* target) : id(target ? target->EntityId() : Entity::Id{}) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : id(other.EntityId()) {}

  T* Get() const { return static_cast<T*>(Entity::Lookup(id)); }
  operator T*() const { return Get(); }
  explicit operator bool() const { return Entity::Lookup(id) != nullptr; }

  T& operator*() const {
    T* target = Get();
    if (!target) Entity::FailNullReference(typeid(Ref));
    return *target;
  }
  T* operator->() const { return &**this; }

  Entity::Id EntityId() const { return id; }

 private:
  Entity::Id id;
};

}  // namespace pg
