#include "scenes/course/floor_models.h"

#include "engine/render/mesh_builder.h"

namespace pg {
namespace {

constexpr float kHalfRail = kRailThickness / 2;
constexpr float kRailHeight = 0.1f;
constexpr float kRailBevel = 0.016f;
constexpr float kRailFoot = -0.03f;
constexpr float kCandyLength = 0.36f;
constexpr size_t kStripesInAPiece = 4;  // Of a rail; the camera fades a frame piece by piece.
constexpr float kDeckThickness = 0.07f;
constexpr float kLegSpacing = 0.9f;
constexpr float kFootLevel = kSeaLevel - 0.1f;  // Walls and legs end below both the ground and the sea.

// Points of (distance to the right, height), from the left foot over the top to the right foot.
using Profile = std::vector<Vec2>;

// The line without the points that lie straight between their neighbours.
std::vector<Vec3> Simplified(const std::vector<Vec3>& line) {
  std::vector<Vec3> kept{line.front()};
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    const Vec3 in = line[i] - kept.back(), out = line[i + 1] - line[i];
    const bool straight = glm::length(glm::cross(glm::normalize(in), glm::normalize(out))) < 2e-3f;
    if (glm::length(in) > 0.01f && !straight) kept.push_back(line[i]);
  }
  kept.push_back(line.back());
  return kept;
}

// A line cut into stripes of equal length. `stripes[i]` is the stripe that runs from point i to the next.
struct StripedLine {
  std::vector<Vec3> points;
  std::vector<int> stripes;
};

StripedLine Striped(const std::vector<Vec3>& line, float wantedLength) {
  float total = 0;
  for (size_t i = 1; i < line.size(); ++i) total += glm::distance(line[i - 1], line[i]);
  const float stripeLength = total / std::max(1.0f, std::round(total / wantedLength));
  constexpr float kSnap = 0.02f;  // A stripe that would end this close to a point ends there.

  StripedLine striped{{line.front()}};
  float travelled = 0;
  int stripe = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    const float length = glm::distance(line[i - 1], line[i]);
    for (; (stripe + 1) * stripeLength < travelled + length - kSnap; ++stripe) {
      const float into = (stripe + 1) * stripeLength - travelled;
      if (into < kSnap) continue;
      striped.points.push_back(glm::mix(line[i - 1], line[i], into / length));
      striped.stripes.push_back(stripe);
    }
    striped.points.push_back(line[i]);
    striped.stripes.push_back(stripe);
    travelled += length;
  }
  return striped;
}

// Draws the profile along the line from point `index` to the next, mitred to its neighbours.
void Sweep(MeshBuilder& builder, const std::vector<Vec3>& line, size_t index, const Profile& profile, Color color) {
  const auto rightOfLeg = [&](size_t leg) { return RightOf(glm::normalize(Flat(line[leg + 1] - line[leg]))); };
  const auto mitre = [&](size_t i) {
    const Vec2 before = rightOfLeg(i > 0 ? i - 1 : 0), after = rightOfLeg(std::min(i, line.size() - 2));
    return (before + after) / (1 + glm::dot(before, after));
  };
  const Vec2 nearRight = mitre(index), farRight = mitre(index + 1);
  const auto near = [&](Vec2 point) { return line[index] + Raised(nearRight * point.x, point.y); };
  const auto far = [&](Vec2 point) { return line[index + 1] + Raised(farRight * point.x, point.y); };
  for (size_t i = 1; i < profile.size(); ++i) {
    builder.Quad(near(profile[i - 1]), far(profile[i - 1]), far(profile[i]), near(profile[i]), color);
  }
}

// The outward face under an edge of the floor, between two depths below it, but never below `kFootLevel`.
void Skirt(MeshBuilder& builder, Vec3 from, Vec3 to, float top, float bottom, Color color) {
  const auto lowered = [](Vec3 point, float depth) {
    return Raised(Flat(point), std::max(point.y - depth, kFootLevel));
  };
  builder.Quad(lowered(from, bottom), lowered(to, bottom), lowered(to, top), lowered(from, top), color);
}

float ApronDepth(const FloorBorder& border) { return border.finish.legs ? kDeckThickness : 100; }

// Where rails end or meet at a corner.
std::vector<Vec3> PostPlaces(const FloorPlan& plan) {
  std::vector<Vec3> places;
  for (const FloorBorder& border : plan.borders) {
    if (!border.rail) continue;
    for (Vec3 end : {border.points.front(), border.points.back()}) {
      const auto taken = [&](Vec3 place) { return glm::distance(place, end) < 0.02f; };
      if (std::none_of(places.begin(), places.end(), taken)) places.push_back(end);
    }
  }
  return places;
}

void AddPost(MeshBuilder& builder, Vec3 place, const CourseTheme& theme) {
  builder.Sides(8).Glow(theme.railGlow);
  builder.Lathe({{0.047f, kRailFoot}, {0.047f, 0.118f}, {0.03f, 0.138f}, {0, 0.142f}}, theme.post, {.at = place});
  builder.Glow(0);
}

// With the posts at its ends that no other rail has taken from `posts`.
void AddRail(std::vector<MeshBuilder>& pieces, const FloorBorder& border, const CourseTheme& theme,
             std::vector<Vec3>& posts) {
  static const Profile profile{{-kHalfRail, kRailFoot},
                               {-kHalfRail, kRailHeight - kRailBevel},
                               {kRailBevel - kHalfRail, kRailHeight},
                               {kHalfRail - kRailBevel, kRailHeight},
                               {kHalfRail, kRailHeight - kRailBevel},
                               {kHalfRail, kRailFoot}};
  const size_t first = pieces.size();
  const StripedLine line = Striped(Simplified(border.points), kCandyLength);
  for (size_t i = 0; i < line.stripes.size(); ++i) {
    if (i % kStripesInAPiece == 0) pieces.emplace_back();
    const bool dark = line.stripes[i] % 2 == 0;
    Sweep(pieces.back().Glow(dark ? theme.railGlow : 0), line.points, i, profile,
          dark ? theme.rail.dark : theme.rail.light);
  }
  if (pieces.size() == first) return;
  const auto takePost = [&](Vec3 end, MeshBuilder& piece) {
    const auto post = std::ranges::find_if(posts, [&](Vec3 place) { return glm::distance(place, end) < 0.02f; });
    if (post == posts.end()) return;
    AddPost(piece, *post, theme);
    posts.erase(post);
  };
  takePost(border.points.front(), pieces[first]);
  takePost(border.points.back(), pieces.back());
}

// Courses of masonry, staggered like bricks.
void AddFoundation(std::vector<MeshBuilder>& pieces, const FloorBorder& border, const CourseTheme& theme) {
  constexpr float kCourseHeight = 0.2f;
  const StripedLine line = Striped(Simplified(border.points), 2 * kCandyLength);
  for (size_t i = 0; i < line.stripes.size(); ++i) {
    if (i % (kStripesInAPiece / 2) == 0) pieces.emplace_back();
    const Vec3 from = line.points[i], to = line.points[i + 1];
    for (int course = 0; std::max(from.y, to.y) - course * kCourseHeight > kSeaLevel; ++course) {
      Skirt(pieces.back(), from, to, course * kCourseHeight, (course + 1) * kCourseHeight,
            (course + line.stripes[i]) % 2 ? theme.foundation.dark : theme.foundation.light);
    }
  }
}

void AddTrestle(MeshBuilder& builder, const FloorBorder& border, const FloorPlan& plan, const CourseTheme& theme) {
  const std::vector<Vec3> edge = Simplified(border.points);
  for (size_t i = 1; i < edge.size(); ++i) Skirt(builder, edge[i - 1], edge[i], 0, kDeckThickness, theme.legs);
  const StripedLine line = Striped(edge, kLegSpacing);
  for (size_t i = 0; i < line.stripes.size(); ++i) {
    const Vec3 top = line.points[i];
    if ((i > 0 && line.stripes[i] == line.stripes[i - 1]) || plan.Overhangs(top)) continue;
    builder.Sides(5).Lathe({{0.04f, kFootLevel}, {0.034f, top.y - 0.01f}}, theme.legs, {.at = Raised(Flat(top), 0)});
  }
}

}  // namespace

MeshPtr FloorModel(const FloorPlan& plan, const CourseTheme& theme) {
  MeshBuilder builder;
  for (const FloorTile& tile : plan.tiles) {
    const TwoTone& tones = theme.Floor(tile.finish.paving);
    const Color color = tile.dark ? tones.dark : tones.light;
    const std::vector<Vec3>& corners = tile.corners;
    const size_t count = corners.size();
    const auto turnsAt = [&](size_t i) {
      const Vec2 in = Flat(corners[i] - corners[(i + count - 1) % count]),
                 out = Flat(corners[(i + 1) % count] - corners[i]);
      return glm::dot(glm::normalize(out), RightOf(glm::normalize(in))) > 0.05f;
    };
    // A fan from the first corner would have a triangle without area next to a corner where the edge goes straight on.
    if (turnsAt(1) && turnsAt(count - 1)) {
      for (size_t i = 2; i < count; ++i) builder.Triangle(corners[0], corners[i - 1], corners[i], color);
      continue;
    }
    Vec3 offset{0};
    for (Vec3 corner : corners) offset += (corner - corners[0]) / static_cast<float>(count);
    for (size_t i = 0; i < count; ++i)
      builder.Triangle(corners[0] + offset, corners[i], corners[(i + 1) % count], color);
  }
  return builder.Build();
}

FrameModels FrameModel(const FloorPlan& plan, const CourseTheme& theme) {
  std::vector<MeshBuilder> pieces;
  std::vector<Vec3> posts = PostPlaces(plan);
  for (const FloorBorder& border : plan.borders) {
    if (border.rail) AddRail(pieces, border, theme, posts);
    if (border.apron && border.finish.legs) AddTrestle(pieces.emplace_back(), border, plan, theme);
    if (border.apron && !border.finish.legs) AddFoundation(pieces, border, theme);
  }
  MeshBuilder builder;
  for (Vec3 place : posts) AddPost(builder, place, theme);
  builder.Push({.at = {0, -kDeckThickness, 0}});
  for (const FloorTile& tile : plan.tiles) {
    const std::vector<Vec3>& corners = tile.corners;
    if (!tile.finish.legs || corners[0].y < 0.2f) continue;  // Nobody sees under a lower deck.
    for (size_t i = 2; i < corners.size(); ++i) builder.Triangle(corners[0], corners[i], corners[i - 1], theme.legs);
  }
  std::erase_if(pieces, &MeshBuilder::Empty);
  pieces.push_back(std::move(builder));
  FrameModels models{.pieces = MeshBuilder::BuildFamily(pieces)};
  models.fixings = models.pieces.back();
  models.pieces.pop_back();
  return models;
}

MeshPtr FrameCollider(const FloorPlan& plan) {
  constexpr float kShoulder = 0.15f, kRidge = 0.2f;
  static const Profile profile{
      {-kHalfRail, kRailFoot}, {-kHalfRail, kShoulder}, {0, kRidge}, {kHalfRail, kShoulder}, {kHalfRail, kRailFoot}};
  MeshBuilder builder;
  for (const FloorBorder& border : plan.borders) {
    const std::vector<Vec3> line = Simplified(border.points);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      if (border.rail) Sweep(builder, line, i, profile, {});
      // It begins just below the edge, so that a ball that rolls off meets only the floor.
      if (border.apron) Skirt(builder, line[i], line[i + 1], 0.01f, ApronDepth(border), {});
    }
  }
  for (Vec3 place : PostPlaces(plan)) {
    builder.Lathe({{kHalfRail, kRailFoot}, {kHalfRail, kShoulder}, {0, kRidge}}, Color{}, {.at = place});
  }
  return builder.Build();
}

}  // namespace pg
