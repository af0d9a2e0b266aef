/*
 * Carries out the course tool's commands on a loaded course and on the files under the house
 * folder. Stroke books link the commands: recording replays the stored runs, searches anew where a
 * replay fails and saves a new book, which the spread and the seed then read. The seed therefore
 * belongs after the recordings. Findings are printed and summed up in the returned bool, while a
 * failed write is thrown.
 */
#include "apps/course_tool/commands.h"

#include <fmt/ranges.h>

#include "autoplay/house_files.h"
#include "autoplay/house_players.h"
#include "autoplay/spread.h"
#include "base/files.h"

namespace pg {
namespace {

using namespace autoplay;

// Leaves a file alone when its bytes already match, so that repeating a command does not touch
// what has not changed.
void Write(const std::filesystem::path& path, std::string_view bytes) {
  if (ReadFile(path) == bytes) return;
  if (const std::error_code error = WriteFileAtomically(path, bytes, {.durable = false})) {
    throw std::system_error(error, path.string());
  }
}

void Say(const Course& course, int hole, std::string_view text) {
  fmt::print("{} {} \"{}\", par {}: {}\n", course.name, hole + 1, course.holes[hole].name, course.holes[hole].par,
             text);
  // Flushed at once, since the search on the next hole can take long and a pipe would hold the
  // line back until then.
  std::fflush(stdout);
}

// As a designer would write it in the course file.
std::string PointText(const Hole& hole, Vec3 world) {
  // Only the origin is taken off, with no rotation: a point at (12, 1, 5) on a hole with its
  // origin at (10, 0, 5) prints as [2.00, 1.00, 0.00].
  const Vec3 local = world - hole.origin;
  return fmt::format("[{:.2f}, {:.2f}, {:.2f}]", local.x, local.y, local.z);
}

void PrintRun(const Course& course, const Run& run) {
  Range range(course, run.start);
  for (const Stroke& stroke : run.strokes) {
    const Outcome outcome = range.Play(stroke);
    fmt::print("  heading {:.1f} at {:.2f} u/s: {}\n", stroke.heading, stroke.speed,
               outcome.Holed() ? "in the cup" : PointText(range.Described(), outcome.lie.position));
  }
}

// A hole is well only if a way within par was found and no stroke turned up that never ends. Both
// searches run in either case, so a hole without a way still gets its endless strokes listed.
bool SolveHole(const Course& course, int hole, int randomStrokes) {
  Scout scout(course, hole);
  Run run{kParPlayer, {hole}};
  const bool solved = FindStrokes(course, scout, run);
  Say(course, hole, solved ? fmt::format("holed in {}", run.strokes.size()) : "NO WAY FOUND within par");
  if (solved) PrintRun(course, run);

  const std::vector<EndlessStroke> endless = FindEndlessStrokes(scout, randomStrokes);
  for (const auto& [from, stroke, at] : endless) {
    fmt::print("  NEVER ENDS: from {} heading {:.1f} at {:.2f} u/s is still moving at {}\n",
               PointText(course.holes[hole], from), stroke.heading, stroke.speed, PointText(course.holes[hole], at));
  }
  return solved && endless.empty();
}

void WriteGhosts(const Course& course, const Ghosts& ghosts) {
  const std::filesystem::path house = ContentFolder() / "house";
  // The folder is emptied first so that ghosts of runs that are no longer needed do not linger.
  // `ghosts` must therefore hold the complete set for the course.
  std::filesystem::remove_all(house / "ghosts" / course.name);
  for (const auto& [path, ghost] : ghosts) Write(house / path, EncodeSave(ghost, Compression::gzip));
}

}  // namespace

bool CheckCourse(const Course& course) {
  // Constructing a Range builds the hole, and a mistake in it throws, so reaching the end is the
  // whole proof.
  for (int hole = 0; hole < std::ssize(course.holes); ++hole) const Range built(course, {hole});
  fmt::print("{}: {} holes, par {}\n", course.name, course.holes.size(), course.Par());
  return true;
}

bool SolveCourse(const Course& course, int onlyHole, int randomStrokes) {
  if (onlyHole > std::ssize(course.holes))
    throw std::runtime_error(fmt::format("{} has no hole {}", course.name, onlyHole));
  bool allWell = true;
  for (int hole = 0; hole < std::ssize(course.holes); ++hole) {
    // `&=` does not short-circuit, so the holes after a failed one are still searched.
    if (onlyHole == 0 || onlyHole == hole + 1) allWell &= SolveHole(course, hole, randomStrokes);
  }
  return allWell;
}

bool RecordCourse(const Course& course, bool afresh) {
  const StrokeBook old = afresh ? StrokeBook{} : StrokeBook::Load(course.name);
  StrokeBook book;
  Ghosts ghosts;
  bool complete = true;
  for (int hole = 0; hole < std::ssize(course.holes); ++hole) {
    // Made only when a replay first fails, then shared by the other players of this hole. Whether
    // it exists also decides between "recorded" and "unchanged" below.
    std::optional<Scout> scout;
    std::vector<std::string> scores;
    for (Run& run : RunsNeeded(course)) {
      if (run.start.hole != hole) continue;
      // `run` refers into the fresh list, so the stored run, and later the strokes that the search
      // finds, replace the entry in place.
      if (const Run* stored = old.Find(run.player, run.start)) run = *stored;
      std::optional<Recording> recording = Replay(course, run);
      if (!recording && !scout) scout.emplace(course, hole);
      if (!recording && FindStrokes(course, *scout, run)) recording = Replay(course, run);

      scores.push_back(recording ? std::to_string(run.strokes.size()) : fmt::format("NONE({})", run.player));
      // A run without a recording makes the result false and is left out of the book and the
      // ghosts, but the others are still written.
      complete &= recording.has_value();
      if (!recording) continue;
      AddToGhosts(ghosts, course, run, *recording);
      book.runs.push_back(run);
    }
    Say(course, hole, fmt::format("{} {}", scout ? "recorded" : "unchanged", fmt::join(scores, " ")));
  }
  Write(StrokeBook::PathOf(course.name), book.Text());
  WriteGhosts(course, ghosts);
  return complete;
}

bool SpreadCourse(const Course& course) {
  const StrokeBook book = StrokeBook::Load(course.name);
  bool allWell = true;
  for (int hole = 0; hole < std::ssize(course.holes); ++hole) {
    const Spread spread = PlayOrdinarySwings(course, hole, book);
    allWell &= !spread.TooMany();
    const auto& risk = course.holes[hole].risk;
    Say(course, hole,
        fmt::format("{} of {} ordinary swings leave the course ({:.0f}%{}){}", spread.off.size(), spread.played.size(),
                    100 * spread.Share(), risk ? fmt::format("; {:.0f}% accepted", 100 * risk->leaves) : "",
                    spread.TooMany() ? ", TOO MANY" : ""));
    if (risk) fmt::print("  accepted: {}\n", risk->why);
    // The strokes are listed only when there are too many; otherwise the loop gets an empty
    // vector.
    for (const SpreadStroke& stroke : spread.TooMany() ? spread.off : std::vector<SpreadStroke>{}) {
      fmt::print("  OFF: from {} heading {:.1f} at {:.2f} u/s\n", PointText(course.holes[hole], stroke.from),
                 stroke.stroke.heading, stroke.stroke.speed);
    }
  }
  return allWell;
}

bool WriteSeed() {
  Write(ContentFolder() / "house" / "seed.json", SeedText());
  return true;
}

}  // namespace pg
