/*
 * Searches for strokes by playing them on one practice range. Try sets up a lie, plays a stroke
 * and prices the result; Explore spends many tries on guesses, on variations of the best and on
 * strokes remembered from nearby, and PlanHole strings explored strokes together into a way to the
 * cup. Since each try replaces the ball, a position is handed on as a Lie and not left on the
 * range. The frame of a tried stroke is only its place in the rhythm, until Scheduled turns it
 * into a frame of a real run.
 */
#include "autoplay/scout.h"

namespace pg::autoplay {
namespace {

// Below any distance, so that a holed trial sorts first, as an endless one sorts behind ordinary
// ones.
constexpr float kHoledCost = -100;
constexpr float kEndlessCost = 1000;

// Degrees from +z towards +x, with height ignored: from the origin to (1, 0, 1) it is 45.
float HeadingTo(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

// Good enough as a first guess on the flat.
float SpeedFor(float distance) { return 0.5f + 0.72f * distance; }

// What a trial is worth as a start for refining: a near miss may stop far from the cup.
// So may a voyage that a touch of the helm would have saved.
float Promise(const Trial& trial) {
  // A trial that costs 8 but missed by 0.2 is worth 0.1 + 3 * 0.2 = 0.7, or 0.3 if it sailed.
  return std::min(trial.cost, 0.1f + (trial.outcome.sailed ? 1 : 3) * trial.outcome.nearMiss);
}

// Out to one side and straight again, twice.
Helm AnyHelm(Random& random) {
  const int first = random.Int(-30, 31), second = random.Int(-20, 21);
  return {{first, -first, second, -second, 0}};
}

Stroke Varied(const Trial& trial, Random& random) {
  Stroke stroke = trial.stroke;
  // Three times in four a voyage keeps its stroke and changes one turn of the helm, as another
  // stroke might miss the boat.
  if (trial.outcome.sailed && random.Int(0, 4) > 0) {
    int& frames = stroke.helm.frames[random.Int(0, stroke.helm.frames.size())];
    frames = std::clamp(frames + static_cast<int>(25 * Scatter(random)), -kFramesPerSecond, kFramesPerSecond);
    return stroke;
  }
  // Runs from 0.14 to 1.65, so the heading scatters by a scale of 0.5 to 6.6 degrees: fine tuning
  // as well as bold changes.
  const float boldness = std::exp(random.Float(-2, 0.5f));
  stroke.heading += 4 * boldness * Scatter(random);
  stroke.speed *= 1 + 0.13f * boldness * Scatter(random);
  return stroke;
}

bool IsAlike(const Lie& a, const Lie& b, float within) {
  // Whether the ball burns matters here, not for how long.
  return glm::distance(a.position, b.position) < within && (a.flames > 0) == (b.flames > 0) && a.burnt == b.burnt;
}

}  // namespace

float Scatter(Random& random) {
  float sum = 0;
  // Each term has a variance of 1/3, so three add up to 1. The sum stays within -3 and 3, which
  // bounds every use of it.
  for (int i = 0; i < 3; ++i) sum += random.Float(-1, 1);
  return sum;
}

Scout::Scout(const Course& course, int hole) : range(course, {hole}) {
  range.Inspect([&](const Object& built) {
    // The map is made from the built hole, so it has to wait until that world is current.
    ways.emplace(built, range.Described());
    for (const ObstacleEntry& obstacle : range.Described().obstacles) {
      landmarks.push_back(built.ToWorld(obstacle.spot.at));
      if (obstacle.type == "flames") fires.push_back(landmarks.back());
    }
  });
}

// Returns the stroke as played: rounded, and with its frame reduced to the rhythm. With a rhythm
// of 100 and the range at frame 249 after SetUp, a stroke without a time gets frame 50, which Play
// strikes at once in frame 250.
Trial Scout::Try(const Lie& lie, const Stroke& stroke) {
  range.SetUp(lie);
  Stroke played = stroke.Rounded();
  // A stroke without a time is played at once, which saves the wait.
  played.frame = (stroke.frame < 0 ? range.Frame() + 1 : stroke.frame) % range.RhythmFrames();
  const Outcome outcome = range.Play(played);
  // A helm that was never used would only be noise in the stroke.
  if (!outcome.sailed) played.helm = {};
  return {played, outcome, CostOf(outcome)};
}

float Scout::CostOf(const Outcome& outcome) const {
  if (outcome.Holed()) return kHoledCost;
  if (outcome.kind == Outcome::Kind::endless) return kEndlessCost;
  const Lie& lie = outcome.lie;
  // The map does not see crates, so whatever helps against them counts as headway.
  const float headway = lie.AnyBurnt() ? 2.5f : lie.flames > 6 ? 2 : 0;
  // On a hole with fires, a lie 6 from the cup costs 8.5, or 6.5 while the ball has more than 6
  // seconds of flames left, or 6 once a crate has burnt.
  return ways->DistanceToCup(lie.position) + (fires.empty() ? 0 : 2.5f - headway) +
         (outcome.kind == Outcome::Kind::putBack ? 3 : 0);
}

Stroke Scout::Plain(const Lie& lie) const {
  const std::vector<Vec3> way = ways->WayFrom(lie.position);
  return {-1, HeadingTo(lie.position, way[std::min<size_t>(way.size() - 1, 14)]),
          SpeedFor(ways->DistanceToCup(lie.position))};
}

Stroke Scout::Guess(const Lie& lie, bool plain, Random& random) const {
  if (plain) return Plain(lie);
  const std::vector<Vec3> way = ways->WayFrom(lie.position);
  const float speed = SpeedFor(ways->DistanceToCup(lie.position));

  // 0 is a shot in the dark, 1 goes for a fire if the ball is not burning, 2 for any landmark. The
  // rest, and 1 and 2 where there are no landmarks, follow the way to the cup: up to 6 closely,
  // from 7 on loosely, and 3, 6 and 9 at any speed.
  const int idea = random.Int(0, 10);
  const float anySpeed = random.Float(1, kHardestStroke);
  if (idea == 0) return {-1, random.Float(0, 360), anySpeed};
  if (idea <= 2 && !landmarks.empty()) {
    const Vec3 landmark = random.Pick(idea == 1 && lie.flames == 0 && !fires.empty() ? fires : landmarks);
    const float reaching = SpeedFor(glm::distance(lie.position, landmark));
    return {-1, HeadingTo(lie.position, landmark) + Scatter(random), reaching * random.Float(1, 2.2f)};
  }
  const Vec3 mark = way[std::min<size_t>(way.size() - 1, random.Int(3, 45))];
  const float heading = HeadingTo(lie.position, mark) + Scatter(random) * (idea < 7 ? 4 : 16);
  return {-1, heading, idea % 3 == 0 ? anySpeed : std::min(speed, 7.f) * random.Float(0.6f, 1.5f)};
}

std::vector<Stroke> Scout::Recall(const Lie& lie, int most) const {
  std::vector<std::pair<float, Stroke>> ranked;
  for (const auto& [from, trial] : memories) {
    if (!IsAlike(from, lie, 0.7f)) continue;
    // Aimed at a point a little way along the old line.
    const Vec3 mark = from.position + FromEuler(0, trial.stroke.heading, 0) * kForward * (0.4f * trial.stroke.speed);
    Stroke stroke = trial.stroke;
    stroke.heading = HeadingTo(lie.position, mark);
    // A holed stroke counts as 0, not -100, so that distance still matters: from 0.5 away it ranks
    // at 2, behind one that cost 1.5 from this very spot.
    ranked.emplace_back(std::max(trial.cost, 0.f) + 4 * glm::distance(from.position, lie.position), stroke);
  }
  std::ranges::stable_sort(ranked, {}, &std::pair<float, Stroke>::first);
  std::vector<Stroke> strokes;
  for (int i = 0; i < std::min<int>(most, ranked.size()); ++i) strokes.push_back(ranked[i].second);
  return strokes;
}

// Needs at least one trial, as the best one is remembered at the end. If any trial sailed, more
// are played than asked for.
std::vector<Trial> Scout::Explore(const Lie& lie, int trials, int recalled, Random& random) {
  std::vector<Trial> tried;
  for (const Stroke& stroke : Recall(lie, recalled)) tried.push_back(Try(lie, stroke));
  for (int i = 0; i < trials; ++i) {
    // Of 7 trials, 4 are guesses and 3 vary the best so far; of 80, the last 40 vary one of the
    // best 6.
    const bool guessing = i < (trials + 1) / 2;
    if (!guessing) std::ranges::stable_sort(tried, {}, Promise);
    const int favourites = std::min(i, 1 + trials / 16);
    tried.push_back(Try(lie, guessing ? Guess(lie, i == 0, random) : Varied(tried[random.Int(0, favourites)], random)));
  }
  const auto voyage = std::ranges::find_if(tried, [](const Trial& trial) { return trial.outcome.sailed; });
  if (voyage != tried.end()) {
    Stroke stroke = voyage->stroke;
    // The same stroke again with other helms, since getting aboard is already solved.
    for (int i = 0; i < 4 + trials / 2; ++i) {
      stroke.helm = AnyHelm(random);
      tried.push_back(Try(lie, stroke));
    }
  }
  // By cost now, not by promise: callers want what a stroke achieved, and only the winner is
  // remembered.
  std::ranges::stable_sort(tried, {}, &Trial::cost);
  memories.emplace_back(lie, tried.front());
  return tried;
}

bool Scout::IsSafe(const Lie& lie, const Trial& trial) {
  for (int way : {-1, 1}) {
    Stroke stroke = trial.stroke;
    stroke.heading += 0.1f * way;
    stroke.speed *= 1 + 0.002f * way;
    // A whole rhythm is added so that one frame earlier than 0 does not become -1, which Try takes
    // for no time at all.
    stroke.frame += range.RhythmFrames() + way;
    const Outcome other = Try(lie, stroke).outcome;
    if (other.kind != trial.outcome.kind) return false;
    if (!other.Holed() && !IsAlike(other.lie, trial.outcome.lie, 0.15f)) return false;
  }
  // A holed ball has no lie to be pushed from.
  return trial.outcome.Holed() || CanRestAt(trial.outcome.lie);
}

bool Scout::CanRestAt(const Lie& lie) {
  range.SetUp(lie);
  // One full rhythm brings each moving part past the ball once.
  range.Idle(range.RhythmFrames());
  return glm::distance(range.PresentLie().position, lie.position) < 1e-3f;
}

Stroke Scout::Scheduled(Stroke stroke, int earliest) const {
  const int rhythm = range.RhythmFrames();
  // The remainder of a negative number is negative, hence the second one. For frame 30, earliest
  // 250 and a rhythm of 100: -220 leaves -20, then 80, so the stroke is set for 330.
  stroke.frame = earliest + ((stroke.frame - earliest) % rhythm + rhythm) % rhythm;
  return stroke;
}

// Goes one stroke deeper per round, keeping a few of the best lines, so the first line that holes
// out has the fewest strokes found.
std::optional<Strokes> PlanHole(Scout& scout, const Lie& start, int mostStrokes, int effort, Random& random) {
  struct Line {
    Strokes strokes;
    Lie lie;
    int readyAt = 0;
  };
  struct Branch {
    // Points into `lines`, which therefore may be replaced only after the branches have been used.
    const Line* from;
    Trial trial;
  };
  constexpr int kTimeToAim = 3 * kFramesPerSecond;

  std::vector<Line> lines{{{}, start}};
  for (int played = 0; played < mostStrokes; ++played) {
    std::vector<Branch> branches;
    for (const Line& line : lines) {
      const int trials = 40 * effort * (played == 0 ? 2 : 1);
      for (Trial& trial : scout.Explore(line.lie, trials, 3, random)) branches.push_back({&line, std::move(trial)});
    }
    std::ranges::stable_sort(branches, {}, [](const Branch& branch) { return branch.trial.cost; });

    std::vector<Line> best;
    for (const auto& [from, trial] : branches) {
      // Effort 1 keeps two lines, effort 4 or more keeps five.
      if (std::ssize(best) > std::min(effort, 4)) break;
      const bool known =
          std::ranges::any_of(best, [&](const Line& l) { return IsAlike(l.lie, trial.outcome.lie, 0.5f); });
      const bool useful = trial.outcome.Holed() || (trial.outcome.kind == Outcome::Kind::rested && !known);
      // The safety check plays more strokes, so it comes last and only for branches worth keeping.
      if (!useful || !scout.IsSafe(from->lie, trial)) continue;

      Line line{from->strokes, trial.outcome.lie};
      line.strokes.push_back(scout.Scheduled(trial.stroke, from->readyAt + kTimeToAim));
      if (trial.outcome.Holed()) return line.strokes;
      line.readyAt = line.strokes.back().frame + trial.outcome.frames;
      line.lie.flames = std::max(line.lie.flames - 5, 0.f);  // They burn on while the player aims.
      best.push_back(std::move(line));
    }
    // If nothing was kept, the remaining rounds have nothing to explore and the plan fails.
    lines = std::move(best);
  }
  return std::nullopt;
}

std::vector<Aim> OrdinaryAims(Scout& scout, const Course& course, int hole, const std::vector<Lie>& parPlaces) {
  std::vector<Aim> aims;
  for (const Lie& lie : parPlaces) aims.push_back({lie, scout.Plain(lie)});
  if (aims.empty()) aims.push_back({Range(course, {hole}).PresentLie(), {}});
  // The first place is taken for the tee: it keeps the plain speed but is played the way the tee
  // faces.
  aims.front().stroke = scout.Plain(aims.front().lie);
  aims.front().stroke.heading = course.holes[hole].tee.heading;
  return aims;
}

std::vector<SpreadStroke> PlaySpread(Scout& scout, const std::vector<Aim>& aims) {
  constexpr int kSteps = 5;
  std::vector<SpreadStroke> played;
  for (const auto& [lie, aimed] : aims) {
    for (int turn = 0; turn < kSteps; ++turn) {
      for (int hard = 0; hard < kSteps; ++hard) {
        Stroke stroke = aimed;
        // The turns are -10, -5, 0, 5 and 10 degrees, the speeds 0.6, 0.825, 1.05, 1.275 and 1.5
        // times the aimed one, which makes 25 strokes per aim.
        stroke.heading += kSpreadDegrees * (2.f * turn / (kSteps - 1) - 1);
        stroke.speed *= std::lerp(kSpreadSpeeds[0], kSpreadSpeeds[1], static_cast<float>(hard) / (kSteps - 1));
        stroke.speed = std::clamp(stroke.speed, kSoftestStroke, kHardestStroke);
        const Trial trial = scout.Try(lie, stroke);
        played.push_back({lie.position, trial.stroke, trial.outcome.kind});
      }
    }
  }
  return played;
}

std::vector<EndlessStroke> FindEndlessStrokes(Scout& scout, int strokes) {
  constexpr int kStrokesInARow = 3;
  const std::vector<Vec3> places = scout.Ways().Places();
  std::vector<EndlessStroke> endless;
  Random random;
  Outcome last;
  for (int i = 0; i < strokes; ++i) {
    // Every third stroke starts from a new place; those between go on from the last rest, if there
    // was one.
    const bool playOn = i % kStrokesInARow != 0 && last.kind == Outcome::Kind::rested;
    const Lie lie = playOn ? last.lie : Lie{random.Pick(places)};
    // A place where a ball cannot rest uses up its turn, so fewer strokes may be played than asked
    // for.
    if (!playOn && !scout.CanRestAt(lie)) continue;
    const Stroke stroke{-1, random.Float(0, 360),
                        std::exp(random.Float(std::log(kSoftestStroke), std::log(kHardestStroke)))};
    last = scout.Try(lie, stroke).outcome;
    if (last.kind == Outcome::Kind::endless) endless.push_back({lie.position, stroke.Rounded(), last.lie.position});
  }
  return endless;
}

}  // namespace pg::autoplay
