/*
 * Turns a lane or a plaza into coloured tiles and the edges round them, and later makes the tiles
 * of the merged floor fit together. Walking along an edge, the floor lies to the right and the
 * outside to the left; the merging code tells the two sides apart by this. Stitching takes all
 * tiles at once: it first pulls nearby corners onto one place with the help of a grid, and only
 * then looks for corners on other tiles' edges, since that needs the final places of them all.
 */
#include "scenes/course/floor_pieces.h"

#include <algorithm>

#include "engine/render/polygon.h"
#include "scenes/course/lane_path.h"

namespace pg {
namespace {

constexpr float kCheckerSize = 0.35f;
constexpr int kColumnsOfShapedLane = 6;

// Corners closer than this from above, and than a small step in height, are the same corner.
constexpr float kWeldDistance = 6e-4f;
constexpr float kWeldHeight = 0.012f;

// Finds the corners near a place without looking at all of them.
class CornerGrid {
 public:
  // The extent grows by a whole cell so that a search reaching just past the outermost corners
  // still gets indices inside the table. It also keeps the coordinates positive, where cutting off
  // the fraction is the same as rounding down.
  explicit CornerGrid(const Extent& covered)
      : extent(covered.Grown(kCell)), columns(Index(extent.max).x + 1), cells(columns * (Index(extent.max).y + 1)) {}

  // The first corner at a place sets it, and later ones within reach are replaced by an exact
  // copy, so welded corners can be compared with `==`.
  Vec3 Weld(Vec3 corner) {
    std::optional<Vec3> known;
    Near(corner, corner, [&](Vec3 other) {
      if (glm::distance(Flat(other), Flat(corner)) < kWeldDistance && std::abs(other.y - corner.y) < kWeldHeight) {
        known = other;
      }
    });
    if (known) return *known;
    const glm::ivec2 index = Index(Flat(corner));
    cells[index.y * columns + index.x].push_back(corner);
    return corner;
  }

  template <class Visit>
  void Near(Vec3 from, Vec3 to, Visit visit) const {
    const glm::ivec2 low = Index(Flat(glm::min(from, to)) - kWeldDistance);
    const glm::ivec2 high = Index(Flat(glm::max(from, to)) + kWeldDistance);
    for (int row = low.y; row <= high.y; ++row) {
      for (int column = low.x; column <= high.x; ++column) {
        for (Vec3 corner : cells[row * columns + column]) visit(corner);
      }
    }
  }

 private:
  static constexpr float kCell = 0.13f;

  glm::ivec2 Index(Vec2 point) const { return (point - extent.min) / kCell; }

  // The constructor relies on this order: `Index` reads `extent`, and `cells` is sized with
  // `columns`.
  Extent extent;
  int columns;
  std::vector<std::vector<Vec3>> cells;
};

// Too thin to keep: its neighbours close over it.
bool IsSliver(const FloorTile& tile) {
  // Compares twice the area with the weld distance times the diagonal: a strip of 0.35 by 0.0002
  // has 0.00014 against 0.00021 and goes. The minus sign fits the direction in which tiles run;
  // one that runs the other way round counts as a sliver too.
  const std::vector<Vec2> outline = Flat(tile.corners);
  return outline.size() < 3 || -2 * SignedArea(outline) < kWeldDistance * glm::length(ExtentOf(outline).Size());
}

// Near a very sharp corner both edges pick up the same corner, and the outline goes out and straight back.
void RemoveSpikes(std::vector<Vec3>& corners) {
  // Rotates the list to bring other corners to the front. A, B, A, C, D loses its first two and
  // becomes A, C, D.
  for (size_t tried = 0; tried < corners.size() && corners.size() >= 3; ++tried) {
    if (corners[0] == corners[2]) {
      corners.erase(corners.begin(), corners.begin() + 2);
      tried = 0;
    }
    std::rotate(corners.begin(), corners.begin() + 1, corners.end());
  }
}

// Appends the known corners that lie on the edge between its two ends, in order.
void AppendCornersOnEdge(const CornerGrid& grid, Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
  const Vec2 along = Flat(to - from);
  const auto share = [&](Vec3 corner) { return glm::dot(Flat(corner - from), along) / glm::dot(along, along); };
  const auto first = std::ssize(corners);
  grid.Near(from, to, [&](Vec3 corner) {
    const float at = share(corner);
    if (at <= 0 || at >= 1) return;
    const Vec3 away = corner - glm::mix(from, to, at);
    if (glm::length(Flat(away)) > kWeldDistance || std::abs(away.y) > kWeldHeight) return;
    // Rounding can give `to` itself a share just under 1, and it would then be listed twice.
    if (corner != to) corners.push_back(corner);
  });
  std::sort(corners.begin() + first, corners.end(), [&](Vec3 a, Vec3 b) { return share(a) < share(b); });
}

}  // namespace

FloorPiece LanePiece(const Lane& lane) {
  const std::vector<LaneSection> sections = SampleLane(lane.points);
  const bool shaped =
      std::any_of(lane.points.begin(), lane.points.end(), [](const LanePoint& point) { return point.bank != 0; });
  const int columns = shaped ? kColumnsOfShapedLane : 1;
  const auto corner = [&](size_t section, int column) {
    return sections[section].At(2.0f * column / columns - 1, kRailThickness / 2);
  };
  const auto isGap = [&](size_t section) { return lane.points[sections[section].point].gap; };

  FloorPiece piece;
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    if (isGap(i)) continue;
    const LanePoint& point = lane.points[sections[i].point];
    const bool first = i == 0, last = i + 2 == sections.size();
    piece.edges.push_back({corner(i, 0), corner(i + 1, 0), lane.finish, point.leftRail});
    piece.edges.push_back({corner(i + 1, columns), corner(i, columns), lane.finish, point.rightRail});
    for (int column = 0; column < columns; ++column) {
      const Vec3 a = corner(i, column), b = corner(i + 1, column);
      const Vec3 c = corner(i + 1, column + 1), d = corner(i, column + 1);
      piece.tiles.push_back({{a, b, c, d}, lane.finish, sections[i].stripe % 2 == 1});
      // A gap ends the floor too, so the tiles beside it get a cross edge, but without a rail;
      // only a closed end of the lane has one there. `first` is tested before `isGap`, as there is
      // no section before 0.
      if (first || isGap(i - 1)) piece.edges.push_back({d, a, lane.finish, first && !lane.openStart});
      if (last || isGap(i + 1)) piece.edges.push_back({b, c, lane.finish, last && !lane.openEnd});
    }
  }
  return piece;
}

FloorPiece PlazaPiece(const Plaza& plaza) {
  const std::vector<Vec3> outline = Raised(plaza.area.outline, plaza.area.height);
  FloorPiece piece{.edges = EdgesAround(outline, plaza.finish, plaza.rails)};
  for (std::vector<Vec3>& corners : CutAlongGrid(outline, kCheckerSize)) {
    // The centre (0.5, -0.4) lies in square (1, -2), whose sum of -1 makes it dark. The test below
    // is `!= 0` because the remainder of a negative odd number is -1.
    const glm::ivec2 square = glm::floor(ExtentOf(Flat(corners)).Center() / kCheckerSize);
    piece.tiles.push_back({std::move(corners), plaza.finish, (square.x + square.y) % 2 != 0});
  }
  return piece;
}

std::vector<FloorEdge> EdgesAround(const std::vector<Vec3>& outline, FloorFinish finish, bool rail) {
  std::vector<FloorEdge> edges;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec3 from = outline[i], along = outline[(i + 1) % outline.size()] - from;
    const float steps = std::ceil(glm::length(along) / kStripeLength);
    for (float step = 0; step < steps; ++step) {
      edges.push_back({from + along * (step / steps), from + along * ((step + 1) / steps), finish, rail});
    }
  }
  return edges;
}

std::vector<std::vector<Vec3>> CutAlongGrid(const std::vector<Vec3>& polygon, float spacing) {
  std::vector<std::vector<Vec3>> pieces{polygon};
  for (int axis = 0; axis < 2; ++axis) {
    const Vec2 direction = axis == 0 ? Vec2{0, 1} : Vec2{-1, 0};  // Lower coordinates lie to the left of both.
    std::vector<std::vector<Vec3>> slices;
    for (std::vector<Vec3>& rest : pieces) {
      // Starts at the first grid line beyond the lowest corner. With a spacing of 0.35, a polygon
      // from 0.1 to 0.8 is cut at 0.35 and 0.7; at 1.05 all that remains is on the left, which
      // ends the loop.
      for (float line = std::floor(ExtentOf(Flat(rest)).min[axis] / spacing) + 1; !rest.empty(); ++line) {
        Halves halves = Split(rest, Vec2{line * spacing}, direction);
        if (!halves.left.empty()) slices.push_back(std::move(halves.left));
        rest = std::move(halves.right);
      }
    }
    pieces = std::move(slices);
  }
  return pieces;
}

void Stitch(std::vector<FloorTile>& tiles) {
  std::erase_if(tiles, IsSliver);
  if (tiles.empty()) return;
  Extent extent;
  for (const FloorTile& tile : tiles) {
    for (Vec3 corner : tile.corners) extent.Include(Flat(corner));
  }
  CornerGrid grid(extent);
  for (FloorTile& tile : tiles) {
    std::vector<Vec3>& corners = tile.corners;
    for (Vec3& corner : corners) corner = grid.Weld(corner);
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.front() == corners.back()) corners.pop_back();
  }
  // Welding can flatten a tile that was thick enough before.
  std::erase_if(tiles, IsSliver);
  for (FloorTile& tile : tiles) {
    std::vector<Vec3> corners;
    for (size_t i = 0; i < tile.corners.size(); ++i) {
      corners.push_back(tile.corners[i]);
      AppendCornersOnEdge(grid, tile.corners[i], tile.corners[(i + 1) % tile.corners.size()], corners);
    }
    RemoveSpikes(corners);
    tile.corners = std::move(corners);
  }
  std::erase_if(tiles, [](const FloorTile& tile) { return tile.corners.size() < 3; });
}

}  // namespace pg
