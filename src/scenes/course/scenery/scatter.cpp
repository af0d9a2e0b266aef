/*
 * Fills the land of a hole with props by trial and error: it draws random spots in the box around
 * each shore and keeps those that pass the distance tests. The list starts as the hole's own
 * scenery, and an accepted prop joins it at once, so later candidates keep clear of both. Tall
 * props go first, then medium, then small, so the large ones are placed while there is still room.
 */
#include "scenes/course/scenery/scatter.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/polygon.h"
#include "scenes/course/scenery/props.h"

namespace pg {
namespace {

constexpr int kVariants = 5;
// A shore that wants 10 props gets at most 120 draws, so a crowded one ends up with fewer props
// instead of looping for ever.
constexpr int kTriesForEachProp = 12;

struct Tier {
  const std::vector<std::string_view>& names;
  float perSquareUnit;
  int most;  // Keeps a hole within its share of triangles.
  Vec2 scale;
  Vec2 fromFloor;  // The least and the greatest gap between it and the floor.
  bool tall;
};

class Planter {
 public:
  Planter(const Hole& hole, const FloorPlan& floor, const std::vector<std::vector<Vec2>>& shores,
          const CourseTheme& theme, Random& random)
      : props(hole.scenery), hole(hole), floor(floor), shores(shores), random(random) {
    const Vec2 tee = Flat(hole.tee.at), ahead = Flat(FromEuler(0, hole.tee.heading, 0) * kForward);
    // The light shines along its forward axis, so the way to the sun is the opposite.
    const Vec2 towardsSun = -Flat(FromEuler(0, theme.sunAngles.y, 0) * kForward);
    sightLines = {{tee, Flat(hole.cup)}, {tee, tee - ahead * 4.0f}, {tee, tee + towardsSun * 2.5f}};
    for (const ObstacleEntry& obstacle : hole.obstacles) {
      if (obstacle.target) sightLines.push_back({Flat(obstacle.spot.at), Flat(*obstacle.target)});
    }
  }

  void Strew(const Tier& tier) {
    float landArea = 0;
    for (const std::vector<Vec2>& shore : shores) landArea += std::abs(SignedArea(shore));
    for (const std::vector<Vec2>& shore : shores) {
      const Extent extent = ExtentOf(shore);
      const float share = std::abs(SignedArea(shore)) / landArea;
      // The cap applies to the whole hole before it is shared out, but rounding up can pass it:
      // shores with 3/4 and 1/4 of the land share 26 as 20 and 7.
      int wanted = static_cast<int>(std::ceil(share * std::min<float>(tier.most, tier.perSquareUnit * landArea)));
      for (int tries = wanted * kTriesForEachProp; tries > 0 && wanted > 0; --tries) {
        // Braces fix the order of the draws from left to right, which call parentheses would not.
        const Vec3 at{random.Float(extent.min.x, extent.max.x), kGroundLevel, random.Float(extent.min.y, extent.max.y)};
        const Prop prop{FindProp(random.Pick(tier.names)),
                        {at, random.Float(0, 360)},
                        random.Float(tier.scale.x, tier.scale.y),
                        random.Int(0, kVariants)};
        if (!Fits(prop, tier, shore)) continue;
        props.push_back(prop);
        --wanted;
      }
    }
  }

  std::vector<Prop> props;

 private:
  bool Fits(const Prop& prop, const Tier& tier, const std::vector<Vec2>& shore) const {
    const Vec2 at = Flat(prop.spot.at);
    const float radius = prop.kind->radius * prop.scale;
    const auto crowds = [&](const Prop& other) {
      // Two circles may overlap by 15% of their joint radius.
      return glm::distance(at, Flat(other.spot.at)) < 0.85f * (radius + other.kind->radius * other.scale);
    };
    // The distance is negative inside an outline, so this also catches a spot in the middle of a
    // clearing.
    const auto clears = [&](const Area& clearing) { return DistanceToOutline(at, clearing.outline) < radius; };
    const auto sinks = [&](const Pit& pit) { return clears(pit.area); };
    const auto blocks = [&](const auto& line) {
      return DistanceToSegment(at, line.first, line.second) < radius + 0.45f;
    };
    // The centre must lie well inside the shore: a radius of 0.5 needs 0.35, so the edge may hang
    // over by 0.15.
    if (std::any_of(props.begin(), props.end(), crowds) || DistanceToOutline(at, shore) > -0.6f * radius - 0.05f ||
        std::any_of(hole.clearings.begin(), hole.clearings.end(), clears) ||
        std::any_of(hole.pits.begin(), hole.pits.end(), sinks) ||
        (tier.tall && std::any_of(sightLines.begin(), sightLines.end(), blocks))) {
      return false;
    }
    const float gap = floor.DistanceTo(at) - radius;
    return gap >= tier.fromFloor.x && gap <= tier.fromFloor.y;
  }

  const Hole& hole;
  const FloorPlan& floor;
  const std::vector<std::vector<Vec2>>& shores;
  Random& random;
  std::vector<std::pair<Vec2, Vec2>> sightLines;
};

}  // namespace

std::vector<Prop> ScatterProps(const Hole& hole, const FloorPlan& floor, const std::vector<std::vector<Vec2>>& shores,
                               const CourseTheme& theme, Random& random) {
  Planter planter(hole, floor, shores, theme, random);
  planter.Strew({theme.tall, theme.tallPerSquareUnit, 26, {0.8f, 1.3f}, {0.3f, 9}, true});
  planter.Strew({theme.medium, 0.55f, 24, {0.85f, 1.3f}, {0.12f, 1.5f}, false});
  planter.Strew({theme.small, 1.5f, 56, {1, 1.5f}, {0.1f, 1}, false});
  // A member is not moved implicitly on return, so without the move the list would be copied.
  return std::move(planter.props);
}

}  // namespace pg
