/*
 * Runs one course command for each course named, or for all of them, and turns the joint result
 * into the exit code. Exactly one subcommand is required, and all four share the same list of
 * names.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "apps/course_tool/commands.h"
#include "base/data_node.h"
#include "scenes/course/course.h"

int main(int argc, char** argv) {
  CLI::App app("Checks the courses in content/courses and plays them through the game's physics.",
               "puttergeist-courses");
  app.require_subcommand(1);
  std::vector<std::string> courses;
  int hole = 0;
  int randomStrokes = 150;
  bool afresh = false;

  CLI::App* check = app.add_subcommand("check", "Read and build the courses, and report their mistakes.");
  CLI::App* solve =
      app.add_subcommand("solve", "Look for a way within par and for strokes that never end. Writes nothing.");
  CLI::App* record =
      app.add_subcommand("record", "Bring content/house up to date, replacing the runs that no longer fit.");
  CLI::App* spread = app.add_subcommand(
      "spread", "Play a spread of ordinary swings on each hole and print the share of them that leaves the course.");
  for (CLI::App* command : {check, solve, record, spread}) {
    command->add_option("courses", courses, "Names such as FriendlyForest; all if none is given.");
  }
  solve->add_option("--hole", hole, "Only this hole, counted from 1.")->check(CLI::PositiveNumber);
  solve->add_option("--random", randomStrokes, "How many random strokes to play on each hole.")->capture_default_str();
  record->add_flag("--afresh", afresh, "Replace the runs that still fit, too.");
  CLI11_PARSE(app, argc, argv);

  bool allWell = true;
  // A std::runtime_error, which includes the std::system_error of a failed write, is printed and
  // counted as a failure, so one bad course does not keep the next from its turn.
  const auto attempt = [&](const std::function<bool()>& work) {
    try {
      allWell &= work();
    } catch (const std::runtime_error& error) {
      fmt::print(stderr, "{}\n", error.what());
      allWell = false;
    }
  };
  for (const std::string& name : courses.empty() ? pg::CourseNames() : courses) {
    attempt([&] {
      const pg::Course course = pg::LoadCourse(name);
      // A subcommand converts to true if it was given, so what is left at the end is `record`.
      return *check    ? pg::CheckCourse(course)
             : *solve  ? pg::SolveCourse(course, hole, randomStrokes)
             : *spread ? pg::SpreadCourse(course)
                       : pg::RecordCourse(course, afresh);
    });
  }
  // Comes after the loop because the seed is built from the stroke books that the recordings have
  // just written.
  if (*record) attempt(pg::WriteSeed);
  return allWell ? 0 : 1;
}
