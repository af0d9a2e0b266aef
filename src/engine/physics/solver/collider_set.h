#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/solver/space.h"

namespace pg::physics {

// Keeps one solid in the space for each enabled collider, where its object is.
class ColliderSet {
 public:
  struct Entry {
    Collider* collider = nullptr;
    std::unique_ptr<Solid> solid;
    Vec3 scale{1};
    Pose pose;  // The object's, as last read.
    uint64_t poseVersion = 0;
    Pose stepPose;       // Where the last physics step left it.
    Pose framePose;      // Where the last frame left it,
    Motion frameMotion;  // and how it moved during that frame.
  };

  explicit ColliderSet(Space& space) : space(space) {}

  void Add(Collider& collider) { entries.push_back({&collider}); }
  void Remove(const Collider& collider);
  void BodiesChanged() { bodiesStale = true; }

  // Brings the solids up to date for a query, and for a step, during which they travel from where the last one ended.
  void PlaceAll();
  void SweepAll(double seconds);
  // Notes how fast tweens have moved things.
  void EndFrame(double seconds);

  // Every entry has its solid after `PlaceAll` or `SweepAll`.
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  void ReadAll();
  void ReadPose(Entry& entry);

  Space& space;
  std::vector<Entry> entries;
  int nextId = 0;
  bool bodiesStale = false;
};

}  // namespace pg::physics
