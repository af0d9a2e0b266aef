#pragma once

#include "base/data_node.h"
#include "engine/core/math.h"

// Vectors are written as lists of numbers, colours as "#rrggbb" or "#rrggbbaa".
namespace pg {

Vec2 ReadVec2(const DataNode& node);
Vec3 ReadVec3(const DataNode& node);
Color ReadColor(const DataNode& node);

inline Vec2 ReadVec2(const DataNode& node, Vec2 fallback) { return node ? ReadVec2(node) : fallback; }
inline Vec3 ReadVec3(const DataNode& node, Vec3 fallback) { return node ? ReadVec3(node) : fallback; }
inline Color ReadColor(const DataNode& node, Color fallback) { return node ? ReadColor(node) : fallback; }

}  // namespace pg
