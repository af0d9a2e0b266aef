/*
 * Turns an island's outline into a ragged shore and builds the land from it. Shoreline makes the
 * corners, RingOf derives scaled or shifted copies of them, and Band joins two such copies with
 * triangles. Rings made from one shore have the same number of corners in the same order, which is
 * what lets Band pair them by index. The top and the base share the ring at ground level, so they
 * meet without a gap.
 */
#include "scenes/course/scenery/island.h"

#include "engine/core/random.h"
#include "scenes/course/plane_geometry.h"

namespace pg {
namespace {

constexpr float kBeachWidth = 0.3f;

using Ring = std::vector<Vec3>;

// The mean of the corners, not of the area. An empty shore would divide by zero.
Vec2 Middle(const std::vector<Vec2>& shore) {
  Vec2 sum{0};
  for (Vec2 corner : shore) sum += corner;
  return sum / static_cast<float>(shore.size());
}

// The shore scaled about its middle, then moved outwards, at a height.
Ring RingOf(const std::vector<Vec2>& shore, float scale, float outwards, float height) {
  const Vec2 middle = Middle(shore);
  Ring ring;
  for (size_t i = 0; i < shore.size(); ++i) {
    // The direction from the previous corner to the next serves as the tangent. These two must
    // differ, or normalizing it fails.
    const Vec2 along = shore[(i + 1) % shore.size()] - shore[(i + shore.size() - 1) % shore.size()];
    ring.push_back(Raised(middle + (shore[i] - middle) * scale - RightOf(glm::normalize(along)) * outwards, height));
  }
  return ring;
}

void Band(MeshBuilder& builder, const Ring& inner, const Ring& outer, const Paint& paint) {
  for (size_t i = 0; i < inner.size(); ++i) {
    const size_t next = (i + 1) % inner.size();
    builder.Triangle(outer[i], outer[next], inner[next], paint).Triangle(outer[i], inner[next], inner[i], paint);
  }
}

}  // namespace

std::vector<Vec2> Shoreline(const std::vector<Vec2>& outline, float cornerSpacing, Random& random) {
  const float phase = random.Float(0, 6);
  std::vector<Vec2> shore;
  float untilNext = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
    const float length = glm::length(edge);
    // `untilNext` carries the rest of a step over to the next edge. With a spacing of 0.65 and an
    // edge of 2, corners fall at 0, 0.65, 1.3 and 1.95, and the next one 0.6 into the following
    // edge. An edge of length 0 is skipped, so nothing divides by it.
    for (; untilNext < length; untilNext += cornerSpacing) {
      const float bay = 0.28f * std::sin(phase + 0.8f * static_cast<float>(shore.size())) + random.Float(-0.14f, 0.14f);
      shore.push_back(outline[i] + (edge * untilNext + RightOf(edge) * bay * cornerSpacing) / length);
    }
    untilNext -= length;
  }
  if (shore.size() > 3 && untilNext > cornerSpacing / 2) shore.pop_back();  // It would crowd the first corner.
  return shore.size() < 3 ? outline : shore;
}

void AddIslandTop(MeshBuilder& builder, const std::vector<Vec2>& shore, const CourseTheme& theme) {
  const auto meadow = [&](const Face& face) {
    const float patch = std::sin(face.center.x * 1.9f + 2 * std::sin(face.center.z * 1.3f));
    return Paint::Mottled(glm::mix(theme.ground, theme.groundPatch, 0.5f + 0.5f * patch), 0.015f)(face);
  };
  constexpr int kRings = 4;
  // Ring 0 has scale 0 and collapses to the middle. Several rings give the meadow enough faces to
  // show its patches.
  for (float ring = 0; ring < kRings; ++ring) {
    Band(builder, RingOf(shore, ring / kRings, 0, kGroundLevel), RingOf(shore, (ring + 1) / kRings, 0, kGroundLevel),
         meadow);
  }
  if (theme.sea) {
    // The outer edge is as far below the sea as the ground is above it, so the slope meets the
    // water halfway, at kBeachWidth. AddIslandBase lays the surf round that line.
    Band(builder, RingOf(shore, 1, 0, kGroundLevel), RingOf(shore, 1, 2 * kBeachWidth, 2 * kSeaLevel - kGroundLevel),
         Paint::Mottled(theme.groundEdge, 0.03f));
  }
}

void AddIslandBase(MeshBuilder& builder, const std::vector<Vec2>& shore, const CourseTheme& theme, Random& random) {
  if (theme.sea) {
    const auto water = [&](float outwards) { return RingOf(shore, 1, kBeachWidth + outwards, kSeaLevel + 0.012f); };
    Band(builder.Glow(0.8f), water(-0.1f), water(0.07f), theme.cliff.light);
    Band(builder, water(0.07f), water(0.45f), theme.cliff.dark);
    builder.Glow(0);
    return;
  }

  struct Layer {
    float scale;
    float outwards;
    float depth;  // Below the ground.
    Color color;
  };
  const Vec2 size = ExtentOf(shore).Size();
  const float crag = 0.75f * std::min(size.x, size.y);
  const Layer layers[] = {{1, 0.1f, 0.08f, theme.groundEdge},
                          {1, 0.08f, 0.26f, theme.groundEdge},
                          {0.96f, 0, 0.3f, theme.cliff.dark},
                          {0.9f, 0, 0.4f + 0.16f * crag, theme.cliff.light},
                          {0.66f, 0, 0.4f + 0.42f * crag, glm::mix(theme.cliff.light, theme.cliff.dark, 0.5f)},
                          {0.36f, 0, 0.4f + 0.7f * crag, theme.cliff.dark},
                          {0, 0, 0.4f + crag, theme.cliff.dark}};
  Ring above = RingOf(shore, 1, 0, kGroundLevel);
  for (const Layer& layer : layers) {
    Ring ring = RingOf(shore, layer.scale, layer.outwards, kGroundLevel - layer.depth);
    // The lowest ring is a single point, and its corners must keep one height to stay together.
    const float roughness = layer.scale > 0 ? std::min(0.2f * layer.depth, 0.25f) : 0;
    for (Vec3& corner : ring) corner.y += random.Float(-roughness, roughness);
    Band(builder, above, ring, Paint::Mottled(layer.color));
    // The next band reuses the corners already shifted, so that no cracks open between layers.
    above = std::move(ring);
  }
}

}  // namespace pg
