#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace pg {

// Both are 1 wide, centred, and stand upright facing -Z.
MeshPtr CoinMesh();
MeshPtr DiamondMesh();

MeshPtr CoinHeapMesh();
MeshPtr DiamondHeapMesh();

struct ChestLook {
  const char* name;
  Color planks;
  Color metal;
  Color jewel;  // In the lock.
  int finery;   // 0 plain, 1 studded, 2 studded and crowned.
};

std::span<const ChestLook> ChestLooks();

// A chest is 1 wide and stands on y = 0 with its lock towards -Z. The lid's origin is its hinge.
inline constexpr Vec3 kChestHinge{0, 0.48f, 0.35f};
MeshPtr ChestBaseMesh(const ChestLook& look);
MeshPtr ChestLidMesh(const ChestLook& look);

}  // namespace pg
