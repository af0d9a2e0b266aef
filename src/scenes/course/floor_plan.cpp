/*
 * Lays out the floor of a hole: lanes and plazas that may overlap go in, and tiles with the
 * borders round them come out. Tiles are cut by the outlines of whatever takes their place, while
 * edges are divided by what lies a hair to one side of them. Both steps compare heights, so a
 * bridge can pass over other floor. The order in `PlanFloor` matters: all cutting is done before
 * the mounds rise, stitching follows the last cut, and only then are corners lifted. The finished
 * plan answers questions about height from its tiles.
 */
#include "scenes/course/floor_plan.h"

#include <algorithm>

#include "engine/render/mesh_builder.h"
#include "scenes/course/floor_pieces.h"
#include "scenes/course/lane_path.h"

namespace pg {
namespace {

constexpr float kSameLevel = 0.05f;     // Floors closer than this in height merge; others pass over each other.
constexpr float kProbe = 1e-3f;         // How far beside an edge we look for floor.
constexpr float kJoinDistance = 0.02f;  // Edges whose ends are this close belong to one border.
constexpr float kSharpCorner = 0.87f;   // The cosine of the turn at which a border ends.
constexpr float kMoundFacet = 0.0875f;

// Something that takes the place of floor and edges at its own level: a tile of another piece, a pit or the cup.
struct Cover {
  explicit Cover(const std::vector<Vec3>& corners)
      : corners(corners), outline(Flat(corners)), extent(ExtentOf(outline)) {}
  explicit Cover(const Area& area) : Cover(Raised(area.outline, area.height)) {}

  bool LevelWith(Vec3 point) const { return std::abs(HeightOver(corners, Flat(point)) - point.y) < kSameLevel; }

  std::vector<Vec3> corners;
  std::vector<Vec2> outline;
  Extent extent;
};
using Covers = std::vector<Cover>;

void Remove(std::vector<FloorTile>& tiles, const Covers& covers) {
  std::vector<FloorTile> kept;
  for (FloorTile& tile : tiles) {
    const Extent extent = ExtentOf(Flat(tile.corners));
    std::vector<std::vector<Vec3>> parts{std::move(tile.corners)};
    for (const Cover& cover : covers) {
      if (!cover.extent.Overlaps(extent)) continue;
      std::vector<std::vector<Vec3>> remaining;
      for (std::vector<Vec3>& part : parts) {
        Cut cut = CutOut(part, cover.outline);
        // Level is tested at one corner of the part inside. Where it differs, the cover passes
        // above or below, and the part goes on whole.
        if (cut.inside.empty() || !cover.LevelWith(cut.inside[0])) cut.outside = {std::move(part)};
        std::move(cut.outside.begin(), cut.outside.end(), std::back_inserter(remaining));
      }
      parts = std::move(remaining);
    }
    for (std::vector<Vec3>& part : parts) kept.push_back({std::move(part), tile.finish, tile.dark});
  }
  tiles = std::move(kept);
}

struct SortedEdges {
  std::vector<FloorEdge> covered;
  std::vector<FloorEdge> free;
};

// Divides edges by what lies `aside` to their right (negative: left).
SortedEdges Sort(const std::vector<FloorEdge>& edges, const Covers& covers, float aside) {
  SortedEdges sorted;
  for (const FloorEdge& edge : edges) {
    const Vec3 along = edge.to - edge.from;
    const float length = glm::length(Flat(along));
    if (length < kProbe) continue;
    const Vec2 shift = RightOf(Flat(along) / length) * aside;
    const Vec2 from = Flat(edge.from) + shift, to = Flat(edge.to) + shift;
    const Extent extent{glm::min(from, to), glm::max(from, to)};
    std::vector<Stretch> stretches;
    for (const Cover& cover : covers) {
      if (!cover.extent.Overlaps(extent)) continue;
      const std::optional<Stretch> inside = StretchInside(from, to, cover.outline);
      if (inside && cover.LevelWith(edge.from + along * inside->from)) stretches.push_back(*inside);
    }
    std::sort(stretches.begin(), stretches.end(), [](Stretch a, Stretch b) { return a.from < b.from; });

    float done = 0;
    const auto advance = [&](std::vector<FloorEdge>& into, float until) {
      // This also skips the step backwards where stretches overlap. `done` stays where it is, so a
      // crumb left out here goes to the next piece instead of leaving a hole.
      if ((until - done) * length < kProbe) return;
      into.push_back({edge.from + along * done, edge.from + along * until, edge.finish, edge.rail});
      done = until;
    };
    for (Stretch stretch : stretches) {
      advance(sorted.free, stretch.from);
      advance(sorted.covered, stretch.to);
    }
    advance(sorted.free, 1);
  }
  return sorted;
}

Covers CoversOf(const std::vector<FloorPiece>& pieces, size_t from, size_t to) {
  Covers covers;
  for (size_t i = from; i < to; ++i) {
    for (const FloorTile& tile : pieces[i].tiles) covers.emplace_back(tile.corners);
  }
  return covers;
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// The uncut pieces serve as covers. With squares from 0 to 1 and from 1 to 2 side by side, the
// first one's edge at 1 probes 1.001 and finds the second, whose own edge probes 0.999 and finds
// the first. Both edges go, and the way between the squares is open.
FloorPiece Merge(const std::vector<FloorPiece>& pieces) {
  FloorPiece merged;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Covers earlier = CoversOf(pieces, 0, i), later = CoversOf(pieces, i + 1, pieces.size());
    FloorPiece piece = pieces[i];
    Remove(piece.tiles, earlier);
    // An edge stays where no floor lies outside it. Of two edges along the same line the earlier one stays.
    piece.edges = Sort(piece.edges, later, -kProbe).free;
    piece.edges = Sort(piece.edges, earlier, -kProbe).free;
    piece.edges = Sort(piece.edges, earlier, kProbe).free;
    Append(merged.tiles, piece.tiles);
    Append(merged.edges, piece.edges);
  }
  return merged;
}

void Dig(FloorPiece& floor, const Pit& pit) {
  const Cover hollow(pit.area);
  Remove(floor.tiles, {hollow});
  floor.edges = Sort(floor.edges, {hollow}, kProbe).free;
  // The outline is walked backwards so that the pit lies to the left of its rim, where other edges
  // have the outside. The tiles must be cut before this, because the rim stays only where floor is
  // left on its right: a pit that reaches past the floor has no rim out there.
  const std::vector<FloorEdge> rim = EdgesAround({hollow.corners.rbegin(), hollow.corners.rend()}, {}, pit.rails);
  Append(floor.edges, Sort(rim, CoversOf({floor}, 0, 1), kProbe).covered);
}

void Open(std::vector<FloorEdge>& edges, const Area& opening) {
  SortedEdges sorted = Sort(edges, {Cover(opening)}, 0);
  // The edge itself stays, so the floor still has a border here.
  for (FloorEdge& edge : sorted.covered) edge.rail = false;
  edges = std::move(sorted.free);
  Append(edges, sorted.covered);
}

// Mounds move only corners, so a large tile has to be cut up before it can follow the curve. The
// parts keep their tile's colour.
void RefineUnder(std::vector<FloorTile>& tiles, const Mound& mound) {
  std::vector<FloorTile> refined;
  for (FloorTile& tile : tiles) {
    if (DistanceToOutline(Flat(mound.at), Flat(tile.corners)) > mound.radius) {
      refined.push_back(std::move(tile));
      continue;
    }
    for (auto& part : CutAlongGrid(tile.corners, kMoundFacet)) refined.push_back({part, tile.finish, tile.dark});
  }
  tiles = std::move(refined);
}

void Raise(std::vector<Vec3>& points, const std::vector<Mound>& mounds) {
  for (Vec3& point : points) {
    // Mounds are compared with the height before any lifting, so those that overlap add up in
    // whatever order they come.
    const float level = point.y;
    for (const Mound& mound : mounds) {
      if (std::abs(level - mound.at.y) > kSameLevel) continue;
      const float distance = glm::distance(Flat(point), Flat(mound.at));
      // Full height up to `flat`, none from `radius` on: with 0.2 and 1.0 and a height of 0.1, a
      // point at distance 0.6 rises by 0.05. `flat` has to be less than `radius`, since smoothstep
      // divides by their difference.
      point.y += mound.height * (1 - glm::smoothstep(mound.flat, mound.radius, distance));
    }
  }
}

bool Continues(const FloorEdge& edge, const FloorEdge& next) {
  const Vec3 step = next.from - edge.to;
  return glm::dot(step, step) < kJoinDistance * kJoinDistance && edge.rail == next.rail && edge.finish == next.finish &&
         glm::dot(glm::normalize(Flat(edge.to - edge.from)), glm::normalize(Flat(next.to - next.from))) > kSharpCorner;
}

std::vector<FloorBorder> JoinIntoBorders(std::vector<FloorEdge> edges) {
  // Takes out the edge that follows or precedes `end` most closely.
  const auto take = [&](const FloorEdge& end, bool forwards) -> std::optional<FloorEdge> {
    const auto gap = [&](const FloorEdge& edge) {
      return forwards ? glm::distance(end.to, edge.from) : glm::distance(edge.to, end.from);
    };
    auto best = edges.end();
    for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
      if (!(forwards ? Continues(end, *edge) : Continues(*edge, end))) continue;
      if (best == edges.end() || gap(*edge) < gap(*best)) best = edge;
    }
    if (best == edges.end()) return std::nullopt;
    const FloorEdge taken = *best;
    edges.erase(best);
    return taken;
  };

  std::vector<FloorBorder> borders;
  while (!edges.empty()) {
    const FloorEdge seed = edges.back();
    edges.pop_back();
    FloorBorder border{{seed.from, seed.to}, seed.finish, seed.rail};
    // Only the far end of each further edge is added, which closes the small gap before it. Edges
    // are taken out as they are used, so a closed outline cannot go round twice.
    for (auto edge = take(seed, true); edge; edge = take(*edge, true)) border.points.push_back(edge->to);
    for (auto edge = take(seed, false); edge; edge = take(*edge, false)) {
      border.points.insert(border.points.begin(), edge->from);
    }
    const bool speck = border.points.size() == 2 && glm::distance(seed.from, seed.to) < kJoinDistance;
    if (!speck) borders.push_back(std::move(border));
  }
  return borders;
}

}  // namespace

FloorPlan PlanFloor(const Hole& hole) {
  std::vector<FloorPiece> pieces;
  for (const Plaza& plaza : hole.plazas) pieces.push_back(PlazaPiece(plaza));
  // Bridges wait until the pits are dug, so that no pit cuts them. Merged later, each gives way to
  // floor at its own level, just as lanes give way to the plazas that come before them.
  std::vector<FloorPiece> bridges;
  for (const Lane& lane : hole.lanes) (lane.bridge ? bridges : pieces).push_back(LanePiece(lane));
  FloorPiece floor = Merge(pieces);
  for (const Pit& pit : hole.pits) Dig(floor, pit);
  for (const FloorPiece& bridge : bridges) floor = Merge({floor, bridge});
  for (const Area& opening : hole.openings) Open(floor.edges, opening);
  for (const Mound& mound : hole.mounds) RefineUnder(floor.tiles, mound);

  // The cup is cut before the mounds rise, so it may lie in a mound's level top.
  std::vector<Vec3> cup = Raised(CircleOutline(kCupRadius, kCupCorners), hole.cup.y);
  for (Vec3& corner : cup) corner += Raised(Flat(hole.cup), 0);
  for (const Mound& mound : hole.mounds) {
    // The cup's height includes the mound, but the tiles have not risen yet. With a mound of 0.1
    // and a cup at 0.1, the outline drops to 0, level with the tiles it has to cut.
    if (glm::distance(Flat(mound.at), Flat(hole.cup)) > mound.flat) continue;
    for (Vec3& corner : cup) corner.y -= mound.height;
  }
  Remove(floor.tiles, {Cover(cup)});
  // Comes after the last cut, which makes new corners, and before the lifting: corners that are
  // equal rise equally, so no crack opens between tiles.
  Stitch(floor.tiles);

  FloorPlan plan{std::move(floor.tiles), JoinIntoBorders(std::move(floor.edges))};
  plan.cup = Flat(hole.cup);
  for (const std::vector<LanePoint>& wall : hole.walls) {
    FloorBorder& border = plan.borders.emplace_back(FloorBorder{.rail = true, .apron = false});
    for (const LaneSection& section : SampleLane(wall)) border.points.push_back(section.center);
  }
  for (FloorTile& tile : plan.tiles) Raise(tile.corners, hole.mounds);
  for (FloorBorder& border : plan.borders) {
    Raise(border.points, hole.mounds);
    for (Vec3 point : border.points) plan.extent.Include(Flat(point));
  }
  return plan;
}

// Empty where there is no tile, as over the cup. With floors at 0 and 0.4 above each other, a
// point at 0.35 gets 0.4.
std::optional<float> FloorPlan::HeightNear(Vec3 point) const {
  std::optional<float> nearest;
  for (float height : HeightsAt(Flat(point))) {
    if (!nearest || std::abs(height - point.y) < std::abs(*nearest - point.y)) nearest = height;
  }
  return nearest;
}

// True when some floor lies more than 0.1 below the point; the trestle leaves out legs that would
// come down on it.
bool FloorPlan::Overhangs(Vec3 point) const {
  const std::vector<float> heights = HeightsAt(Flat(point));
  return std::any_of(heights.begin(), heights.end(), [&](float height) { return height < point.y - 2 * kSameLevel; });
}

// Zero on the floor and over the cup. Elsewhere it is the distance to the nearest point of a
// border, not to the line between two points, so it can be longer than the gap itself.
float FloorPlan::DistanceTo(Vec2 point) const {
  float nearest = 1e9f;
  for (const FloorBorder& border : borders) {
    for (Vec3 corner : border.points) {
      const Vec2 away = Flat(corner) - point;
      nearest = std::min(nearest, glm::dot(away, away));
    }
  }
  return HeightsAt(point).empty() && glm::distance(point, cup) > kCupRadius ? std::sqrt(nearest) : 0;
}

std::vector<float> FloorPlan::HeightsAt(Vec2 point) const {
  std::vector<float> heights;
  for (const FloorTile& tile : tiles) {
    const std::vector<Vec3>& corners = tile.corners;
    bool inside = true;
    for (size_t i = 0; inside && i < corners.size(); ++i) {
      const Vec3 edge = corners[i + 1 == corners.size() ? 0 : i + 1] - corners[i];
      // Inside means to the right of every edge, a test that suits convex tiles. The small
      // tolerance lets a point on a shared edge count for both tiles, so the same height can be
      // listed twice.
      inside = glm::dot(point - Flat(corners[i]), RightOf(Flat(edge))) > -1e-6f;
    }
    if (inside) heights.push_back(HeightOver(corners, point));
  }
  return heights;
}

}  // namespace pg
