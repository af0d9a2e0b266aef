#pragma once

#include <cstddef>
#include <typeinfo>

namespace pg {

// A service that takes part in the frame. The hooks stand in frame order; within one hook, systems run in the order
// in which they were added.
class System {
 public:
  virtual ~System() = default;

  virtual void OnInput() {}     // Input is latched and reaches the interface.
  virtual void OnDeliver() {}   // Backend events and finished tasks; asset loads follow.
  virtual void OnSimulate() {}  // Once per physics step, after the components' step handlers.
  virtual void OnAnimate() {}   // Tweens and clips, after delayed calls and routines.
  virtual void OnCameras() {}   // After the late handlers.
  virtual void OnSettle() {}    // What follows from the final poses: layout, particles, trails, sound.
  virtual void OnDraw() {}
  virtual void OnFrameEnd() {}

  virtual void OnSceneUnloaded() {}
};

namespace detail {

size_t NewServiceIndex();
void* FindService(size_t index);
[[noreturn]] void FailMissingService(const std::type_info& type);

template <class T>
size_t ServiceIndex() {
  static const size_t index = NewServiceIndex();
  return index;
}

}  // namespace detail

// A service of the current world; null when that world was assembled without it.
template <class T>
T* FindService() {
  return static_cast<T*>(detail::FindService(detail::ServiceIndex<T>()));
}

template <class T>
T& Service() {
  T* service = FindService<T>();
  if (!service) detail::FailMissingService(typeid(T*));
  return *service;
}

}  // namespace pg
