#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

namespace pg {

// Everything that one running game consists of: objects, services and the frame loop. It needs no window.
//
// It comes with `Time`, `Random`, `Platform`, `Scenes`, `Assets`, `BackgroundJobs` and a standing `Clock`; whoever
// assembles a game adds or replaces services before the first frame. Several worlds may live on the main thread; the
// free functions and singletons mean the current one, which is the one last created, stepped or made current.
class World {
 public:
  World();
  ~World();  // Disable and destroy handlers run first; then services go in reverse order.
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentIfAny();
  void MakeCurrent();

  // A service that derives from `System` is called in every frame.
  template <class T, class... Args>
  T& AddService(Args&&... args) {
    const auto service = std::make_shared<T>(std::forward<Args>(args)...);
    ownedServices.push_back(service);
    if constexpr (std::is_base_of_v<System, T>) systems.push_back(service.get());
    UseService<T>(*service);
    return *service;
  }

  // Offers something that outlives the world as the service `T`.
  template <class T>
  void UseService(T& service) {
    SetService(detail::ServiceIndex<T>(), &service);
  }

  // One frame of `dt` seconds of real time.
  void Step(float dt);
  void SetPaused(bool value);
  void Quit();

  // Holds back the handlers of whatever `build` makes until it has returned, then runs them in order.
  void Build(const std::function<void()>& build);

  const std::vector<Object*>& Roots() const { return roots; }

  // The live components of a type, in the order in which they were enabled. Cheap enough for every frame. The pointers
  // hold until the next destruction point.
  template <class T>
  std::vector<T*> Live();

  bool IsUnloading() const { return unloading; }

  // The engine's own side; the game uses `NewObject`, `Instantiate`, `Service` and `Singleton`.
  Object& CreateObject(std::string name, Object* parent);
  Object& Instantiate(const Template& recipe, std::string name, const Placement& placement);
  void* ServiceAt(size_t index) const { return index < services.size() ? services[index] : nullptr; }
  Entity::Id& SingletonSlot(const void* singleton) { return singletons[singleton]; }

 private:
  friend class Component;
  friend class Object;

  using Filter = bool (*)(Component*);
  struct LiveCache {
    uint64_t version = 0;
    std::vector<Component*> components;
  };

  void SetService(size_t index, void* service);
  const std::vector<Component*>& LiveMatching(std::type_index type, Filter filter);

  void RunPhysicsSteps();
  void RunSystems(void (System::*hook)());
  void RunHandlers(void (Component::*handler)());
  void ChangeScene();

  void Refresh(Component& component);
  void Disable(Component& component);
  void RunPendingStarts();
  void DestroyDoomed();
  void DestroyAndStart();
  void Unload(bool persistentToo);
  void Free(Object& object);
  void CompactLiveList();

  Time time;
  double unsimulatedTime = 0;  // Game time that no physics step has covered yet.
  bool paused = false;
  bool unloading = false;

  std::vector<std::shared_ptr<void>> ownedServices;
  std::vector<void*> services;
  std::vector<System*> systems;
  std::unordered_map<const void*, Entity::Id> singletons;

  std::vector<Object*> roots;    // Owned.
  std::vector<Component*> live;  // With gaps until the frame ends.
  bool liveHasGaps = false;
  uint64_t liveVersion = 1;
  std::unordered_map<std::type_index, LiveCache> liveCaches;

  int buildDepth = 0;
  std::vector<Ref<Component>> heldBack;
  std::vector<Ref<Component>> pendingStarts;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Ref<Object>> doomedObjects;
};

template <class T>
std::vector<T*> World::Live() {
  const auto& matching = LiveMatching(typeid(T), [](Component* any) { return dynamic_cast<T*>(any) != nullptr; });
  std::vector<T*> found;
  found.reserve(matching.size());
  for (Component* component : matching) found.push_back(static_cast<T*>(component));
  return found;
}

// The live components of a type in the current world, and the first of them.
template <class T>
std::vector<T*> FindAll() {
  return World::Current().Live<T>();
}

template <class T>
T* FindFirst() {
  const auto all = FindAll<T>();
  return all.empty() ? nullptr : all.front();
}

}  // namespace pg
