/*
 * Reads and writes a course's runs as JSON and plays them back on a Range. Load and Text must
 * mirror each other: holes count from 1 in the file and from 0 in memory, and a slot of -1 is left
 * out. Replay and PlacesOf both play a run's strokes in order from its start, one to prove the run
 * and one to collect its resting places.
 */
#include "autoplay/stroke_book.h"

#include <fmt/ranges.h>

#include "base/files.h"

namespace pg::autoplay {
namespace {

// [frame, heading, speed], followed by the helm if a ship is steered.
Stroke ReadStroke(const DataNode& node) {
  const std::vector<DataNode> numbers = node.Items();
  Stroke stroke;
  // Either 3 numbers or, with the five seconds of a helm, 8.
  node.Require(numbers.size() == 3 || numbers.size() == 3 + stroke.helm.frames.size(), "is not a stroke");
  stroke = {numbers[0].Int(), numbers[1].Float(), numbers[2].Float()};
  for (size_t i = 3; i < numbers.size(); ++i) stroke.helm.frames[i - 3] = numbers[i].Int();
  return stroke;
}

std::string TextOf(const Stroke& stroke) {
  // A helm of zeros is left out; ReadStroke then keeps the default helm, which is equal to it.
  const std::string helm = stroke.helm == Helm{} ? "" : fmt::format(", {}", fmt::join(stroke.helm.frames, ", "));
  return fmt::format("[{}, {:.3f}, {:.3f}{}]", stroke.frame, stroke.heading, stroke.speed, helm);
}

}  // namespace

std::filesystem::path StrokeBook::PathOf(const std::string& course) {
  return ContentFolder() / "house" / "strokes" / (course + ".json");
}

StrokeBook StrokeBook::Load(const std::string& course) {
  StrokeBook book;
  if (!std::filesystem::exists(PathOf(course))) return book;
  for (const DataNode& node : DataNode::Load(PathOf(course)).Items()) {
    Run run{node["player"].Text(), {node["hole"].Int() - 1, node["slot"].Int(-1)}, {}, node["frames"].Int()};
    for (const DataNode& stroke : node["strokes"].Items()) run.strokes.push_back(ReadStroke(stroke));
    book.runs.push_back(std::move(run));
  }
  return book;
}

// The pointer leads into runs, so adding or removing runs may leave it dangling.
const Run* StrokeBook::Find(std::string_view player, Start start) const {
  const auto found = std::ranges::find_if(runs, [&](const Run& r) { return r.player == player && r.start == start; });
  return found == runs.end() ? nullptr : &*found;
}

std::string StrokeBook::Text() const {
  std::vector<std::string> lines;
  for (const Run& run : runs) {
    std::vector<std::string> strokes;
    for (const Stroke& stroke : run.strokes) strokes.push_back(TextOf(stroke));
    const std::string slot = run.start.slot < 0 ? "" : fmt::format(R"("slot": {}, )", run.start.slot);
    lines.push_back(fmt::format(R"(  {{"hole": {}, {}"player": "{}", "frames": {}, "strokes": [{}]}})",
                                run.start.hole + 1, slot, run.player, run.frames, fmt::join(strokes, ", ")));
  }
  return fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n"));
}

std::optional<Recording> Replay(const Course& course, const Run& run) {
  Range range(course, run.start);
  Outcome outcome;
  for (const Stroke& stroke : run.strokes) {
    // Checked before each stroke, so a stroke left over after the ball has dropped spoils the run.
    if (outcome.Holed()) return std::nullopt;
    outcome = range.Play(stroke);
    if (outcome.kind == Outcome::Kind::endless) return std::nullopt;
  }
  if (!outcome.Holed() || range.Frame() != run.frames) return std::nullopt;
  return range.FinishRecording();
}

std::vector<Lie> PlacesOf(const Course& course, const Run& run) {
  Range range(course, run.start);
  std::vector<Lie> places{range.PresentLie()};
  for (const Stroke& stroke : run.strokes) {
    const Outcome outcome = range.Play(stroke);
    // The stroke that drops adds no place: a run of three strokes that rests twice gives the tee
    // and two more.
    if (outcome.kind != Outcome::Kind::rested) break;
    places.push_back(outcome.lie);
  }
  return places;
}

}  // namespace pg::autoplay
