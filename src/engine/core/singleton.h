#pragma once

#include "engine/core/component.h"

namespace pg {
namespace detail {

// What the current world holds for a singleton.
Entity::Id& SingletonSlot(const void* singleton);

}  // namespace detail

// The one instance of a component in the current world: `static inline Singleton<Door> singleton;`.
// It is used like a `Ref`, so it reads as null once that instance is gone.
template <class T>
class Singleton {
 public:
  Singleton() = default;
  Singleton(const Singleton&) = delete;

  Singleton& operator=(T* instance) {
    detail::SingletonSlot(this) = Ref<T>(instance).EntityId();
    return *this;
  }

  // The first instance stays; a later one destroys its own object and gets false.
  bool Claim(T& instance) {
    if (Get() && Get() != &instance) {
      instance.Owner().Destroy();
      return false;
    }
    *this = &instance;
    return true;
  }

  T* Get() const { return static_cast<T*>(Entity::Lookup(detail::SingletonSlot(this))); }
  operator T*() const { return Get(); }
  T& operator*() const { return *Ref<T>(Get()); }
  T* operator->() const { return &**this; }
};

}  // namespace pg
