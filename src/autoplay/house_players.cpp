#include "autoplay/house_players.h"

#include "base/files.h"
#include "game/play/match_rules.h"
#include "game/play/race/game_manager_shot.h"

namespace pg::autoplay {
namespace {

constexpr size_t kHolesOfAClassicCourse = 6;
constexpr int kAttempts = 8;

Random DiceFor(const Course& course, const Run& run) {
  uint64_t seed = run.start.slot;
  for (unsigned char letter : course.holes[run.start.hole].name + run.player) seed = seed * 131 + letter;
  return Random(seed);
}

bool FindPar(const Course& course, Scout& scout, Run& run) {
  Random random = DiceFor(course, run);
  for (int effort : {1, 2, 3, 6, 12}) {
    Range range(course, run.start);
    const auto plan = PlanHole(scout, range.PresentLie(), course.holes[run.start.hole].par, effort, random);
    if (!plan) continue;
    // Each stroke was tried on its own; only playing them in one go shows that they join up.
    run.strokes.clear();
    for (const Stroke& stroke : *plan) {
      run.strokes.push_back(scout.Scheduled(stroke, std::max(stroke.frame, range.Frame() + 1)));
      if (!range.Play(run.strokes.back()).Holed()) continue;
      run.frames = range.Frame();
      return true;
    }
  }
  return false;
}

Stroke Mishit(Stroke stroke, float skill, Random& random) {
  stroke.heading += Scatter(random) * Lerp(5, 0.4f, std::sqrt(skill));
  stroke.speed *= 1 + Scatter(random) * Lerp(0.16f, 0.015f, std::sqrt(skill));
  if (stroke.helm != Helm{}) stroke.helm.frames[0] += static_cast<int>(Scatter(random) * Lerp(9, 1, skill));
  return stroke.Rounded();
}

// A better player weighs more strokes, knows the hole, avoids strokes that only work when hit perfectly, and hits
// closer to what was meant.
Stroke ChooseStroke(Scout& scout, const Lie& lie, float skill, Random& random) {
  std::vector<Trial> best =
      scout.Explore(lie, static_cast<int>(Lerp(7, 14, skill)), static_cast<int>(skill * 3.5f), random);
  best.resize(skill < 0.4f ? 1 : 3);
  for (Trial& trial : best) {
    trial.cost = std::max(trial.cost, -1.f);
    if (best.size() == 1) break;
    for (int i = 0; i < 2; ++i) trial.cost += std::max(scout.Try(lie, Mishit(trial.stroke, skill, random)).cost, -1.f);
  }
  return Mishit(std::ranges::min(best, {}, &Trial::cost).stroke, skill, random);
}

// Time decides a race, so there the house is as slow to aim as people are, except when the start signal comes.
float ThinkingSeconds(const HousePlayer& player, const Run& run, Random& random) {
  const bool racing = run.start.slot >= 0 && !run.strokes.empty();
  return (racing ? Lerp(10.5f, 5, player.skill) : Lerp(4.5f, 2.5f, player.skill)) * random.Float(0.8f, 1.4f);
}

// A race run is of use only if it ends before the clock does, and would have been uploaded.
bool Qualifies(const Run& run) {
  return run.start.slot < 0 ||
         (run.frames < (kRaceSeconds - 5) * kFramesPerSecond && std::ssize(run.strokes) >= kFewestStrokesOfARace);
}

bool PlayAs(const HousePlayer& player, const Course& course, Scout& scout, Run& run) {
  const int par = course.holes[run.start.hole].par;
  Random random = DiceFor(course, run);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int most = std::min(par + 5 + attempt, kStrokeCap - 2);
    Range range(course, run.start);
    for (run.strokes.clear(); std::ssize(run.strokes) < most;) {
      // Whoever is in trouble takes more care.
      const int trouble = std::max<int>(run.strokes.size() - par + 1, 0) + attempt;
      const Stroke stroke = ChooseStroke(scout, range.PresentLie(), Clamp01(player.skill + 0.2f * trouble), random);
      const float thinking = ThinkingSeconds(player, run, random);
      run.strokes.push_back(scout.Scheduled(stroke, range.Frame() + static_cast<int>(thinking * kFramesPerSecond)));
      const Outcome outcome = range.Play(run.strokes.back());
      run.frames = range.Frame();
      if (outcome.Holed() && Qualifies(run)) return true;
      if (outcome.Holed() || outcome.kind == Outcome::Kind::endless) break;
    }
  }
  return false;
}

std::vector<HousePlayer> ReadHousePlayers() {
  std::vector<HousePlayer> players;
  for (const DataNode& node : DataNode::Load(ContentFolder() / "house" / "players.json").Items()) {
    node.AllowOnly({"id", "name", "skill", "level", "skin", "hat", "starter"});
    players.push_back({node["id"].Text(), node["name"].Text(), node["skill"].Float(), node["level"].Int(),
                       node["skin"].Text(), node["hat"].Text(""), node["starter"].Bool(false)});
  }
  return players;
}

}  // namespace

const std::vector<HousePlayer>& HousePlayers() {
  static const std::vector<HousePlayer> players = ReadHousePlayers();
  return players;
}

CourseUse UseOf(const Course& course) {
  if (!course.holes.front().slots.empty()) return CourseUse::race;
  if (course.name.starts_with("Level_")) return CourseUse::campaign;
  return course.holes.size() == kHolesOfAClassicCourse ? CourseUse::classic : CourseUse::tutorial;
}

std::vector<Run> RunsNeeded(const Course& course) {
  const std::vector<HousePlayer>& players = HousePlayers();
  const CourseUse use = UseOf(course);
  std::vector<Run> runs;
  for (int hole = 0; hole < std::ssize(course.holes); ++hole) {
    runs.push_back({kParPlayer, {hole}});
    for (int i = 0; i < std::ssize(players); ++i) {
      if (use == CourseUse::tutorial && i > 0) break;
      if (use != CourseUse::race) runs.push_back({players[i].id, {hole}});
      // Nobody starts twice in a race. Every other player runs from every other slot, so each half has more players
      // than slots and no draw leaves a slot empty.
      for (int slot = i % 2; slot < std::ssize(course.holes[hole].slots); slot += 2) {
        runs.push_back({players[i].id, {hole, slot}});
      }
    }
  }
  return runs;
}

bool FindStrokes(const Course& course, Scout& scout, Run& run) {
  if (run.player == kParPlayer) return FindPar(course, scout, run);
  return PlayAs(*std::ranges::find(HousePlayers(), run.player, &HousePlayer::id), course, scout, run);
}

}  // namespace pg::autoplay
