#include "scenes/course/lane_path.h"

#include <algorithm>

#include "scenes/course/plane_geometry.h"

namespace pg {
namespace {

// A ball that follows a rail loses a little speed at every facet, so bends are cut finely.
constexpr float kMaxFacetRadians = 0.12f;
constexpr int kStepsPerSlopedStripe = 3;
constexpr float kSlightestBend = 0.02f;  // Radians. A slighter one is left as a kink; its arc would be a sliver.

// A straight line or an arc of the centre line.
struct Run {
  Vec2 start;
  float heading;  // Radians.
  float length;
  float turn;  // Radians over the whole run, positive to the right.
  int point;

  Vec2 RightAt(float share) const { return RightOf(Along(heading + turn * share)); }
  Vec2 At(float share) const {
    if (turn == 0) return start + Along(heading) * length * share;
    return start + (RightAt(0) - RightAt(share)) * (length / turn);
  }

  static Vec2 Along(float heading) { return {std::sin(heading), std::cos(heading)}; }
};

// A lane point lies in the middle of its bend: half of the arc comes before it and half after.
std::vector<Run> CentreLine(const std::vector<LanePoint>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  const auto leg = [&](int i) { return Flat(points[i + 1].at - points[i].at); };
  const auto turnAt = [&](int i) {
    if (i == 0 || i == last) return 0.0f;
    const float turn = std::atan2(glm::dot(leg(i), RightOf(leg(i - 1))), glm::dot(leg(i), leg(i - 1)));
    return std::abs(turn) < kSlightestBend ? 0 : turn;
  };
  const auto wanted = [&](int i) { return points[i].radius * std::tan(std::abs(turnAt(i)) / 2); };
  // How far from its point a bend begins. Two bends that do not both fit on a leg shrink alike.
  const auto reach = [&](int i) {
    if (turnAt(i) == 0) return 0.0f;
    return wanted(i) * std::min({1.0f, glm::length(leg(i - 1)) / (wanted(i - 1) + wanted(i)),
                                 glm::length(leg(i)) / (wanted(i) + wanted(i + 1))});
  };

  std::vector<Run> runs;
  for (int i = 0; i < last; ++i) {
    const float heading = std::atan2(leg(i).x, leg(i).y), length = glm::length(leg(i));
    const Vec2 from = Flat(points[i].at), along = leg(i) / length;
    const float straight = length - reach(i) - reach(i + 1);
    if (straight > 1e-3f) runs.push_back({from + along * reach(i), heading, straight, 0, i});
    if (const float half = turnAt(i + 1) / 2; half != 0) {
      const float arc = reach(i + 1) * half / std::tan(half);
      const Run entry{from + along * (length - reach(i + 1)), heading, arc, half, i};
      runs.insert(runs.end(), {entry, {entry.At(1), heading + half, arc, half, i + 1}});
    }
  }
  return runs;
}

// Height over the distance along the lane: a cubic through the points that keeps their rises and falls.
class HeightProfile {
 public:
  HeightProfile(const std::vector<LanePoint>& points, const std::vector<float>& lengths)
      : points(points), lengths(lengths) {}

  float At(int point, float share) const {
    const float rise = points[point + 1].at.y - points[point].at.y, rest = 1 - share;
    return points[point].at.y + rise * share * share * (3 - 2 * share) +
           lengths[point] * share * rest * (SlopeAt(point) * rest - SlopeAt(point + 1) * share);
  }

 private:
  float SlopeAt(int point) const {
    if (points[point].pitch) return std::tan(glm::radians(*points[point].pitch));
    if (point == 0 || point + 1 == static_cast<int>(points.size())) return 0;
    if (points[point].gap || points[point - 1].gap) return 0;
    const float before = (points[point].at.y - points[point - 1].at.y) / lengths[point - 1];
    const float after = (points[point + 1].at.y - points[point].at.y) / lengths[point];
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
  }

  const std::vector<LanePoint>& points;
  const std::vector<float>& lengths;
};

}  // namespace

Vec3 LaneSection::At(float across, float margin) const {
  const float offset = across * (width / 2 + margin);
  const float rise = -offset * std::tan(glm::radians(bank));
  return center + Raised(right * offset, rise);
}

std::vector<LaneSection> SampleLane(const std::vector<LanePoint>& points) {
  const std::vector<Run> runs = CentreLine(points);
  std::vector<float> lengths(points.size() - 1), travelled(points.size() - 1);
  for (const Run& run : runs) lengths[run.point] += run.length;
  const HeightProfile heights(points, lengths);

  const auto sectionAt = [&](const Run& run, float shareOfRun, int stripe) {
    const LanePoint &from = points[run.point], &to = points[run.point + 1];
    const float share = std::min((travelled[run.point] + run.length * shareOfRun) / lengths[run.point], 1.0f);
    const auto eased = [&](float a, float b) { return a + (b - a) * share * share * (3 - 2 * share); };
    return LaneSection{.center = Raised(run.At(shareOfRun), heights.At(run.point, share)),
                       .right = run.RightAt(shareOfRun),
                       .width = eased(from.width, to.width),
                       .bank = eased(from.bank, to.bank),
                       .point = run.point,
                       .stripe = stripe};
  };

  std::vector<LaneSection> sections;
  int stripe = 0;
  for (const Run& run : runs) {
    const LanePoint &from = points[run.point], &to = points[run.point + 1];
    const bool even = from.at.y == to.at.y && from.bank == to.bank && from.width == to.width;
    const int stripes = std::max(1, static_cast<int>(std::lround(run.length / kStripeLength)));
    const int perStripe = std::max(even ? 1 : kStepsPerSlopedStripe,
                                   static_cast<int>(std::ceil(std::abs(run.turn) / kMaxFacetRadians / stripes)));
    const int steps = stripes * perStripe;
    for (int step = 0; step < steps; ++step) {
      sections.push_back(sectionAt(run, static_cast<float>(step) / steps, stripe + step / perStripe));
    }
    stripe += stripes;
    if (&run == &runs.back()) sections.push_back(sectionAt(run, 1, stripe));
    travelled[run.point] += run.length;
  }
  return sections;
}

}  // namespace pg
