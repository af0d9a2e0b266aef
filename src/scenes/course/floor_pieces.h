#pragma once

#include <vector>

#include "scenes/course/floor_plan.h"

namespace pg {

// A short, straight part of a border.
struct FloorEdge {
  Vec3 from;
  Vec3 to;
  FloorFinish finish;
  bool rail = false;
};

// One lane or plaza by itself, before it meets the others.
struct FloorPiece {
  std::vector<FloorTile> tiles;
  std::vector<FloorEdge> edges;
};

FloorPiece LanePiece(const Lane& lane);
FloorPiece PlazaPiece(const Plaza& plaza);

// The edges round an outline, none longer than a stripe.
std::vector<FloorEdge> EdgesAround(const std::vector<Vec3>& outline, FloorFinish finish, bool rail);

// A polygon cut along a square grid through the hole's origin.
std::vector<std::vector<Vec3>> CutAlongGrid(const std::vector<Vec3>& polygon, float spacing);

// Makes neighbouring tiles share their corners exactly: corners that nearly meet become one, and a corner that lies
// on a neighbour's edge is added to that edge.
void Stitch(std::vector<FloorTile>& tiles);

}  // namespace pg
