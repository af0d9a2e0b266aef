#include <fmt/format.h>

#include "base/files.h"
#include "figures.h"
#include "hosting/child_process.h"

namespace pg::bench {
namespace {

constexpr int kLaunches = 15;

// From launching one of the programs beside this one to each of its first frames, as a new player, with no display.
std::vector<double> MillisecondsToFrames(const char* program) {
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const TemporaryFolder home;
  const std::vector<std::string> command{"/usr/bin/env",
                                         "SDL_VIDEODRIVER=offscreen",
                                         "XDG_DATA_HOME=" + home.Path().string(),
                                         "XDG_CONFIG_HOME=" + home.Path().string(),
                                         "LD_PRELOAD=" + (programs / "libfirst-frame-probe.so").string(),
                                         programs / program};
  const std::chrono::duration<double, std::milli> start = std::chrono::steady_clock::now().time_since_epoch();
  hosting::ChildProcess child(command, home.Path() / "output");
  const std::string mark = "presented at ";
  child.Wait();
  const std::string output = child.Output();
  std::vector<double> times;
  for (size_t at = output.find(mark); at != std::string::npos; at = output.find(mark, at + 1)) {
    times.push_back(std::stod(output.substr(at + mark.size())) - start.count());
  }
  if (times.empty()) throw std::runtime_error(fmt::format("{} presented no frame: {}", program, output));
  return times;
}

// The game's first frame is the title's sky, shown once the game is assembled and its first scene built. The second has
// the title on it, and so includes the time that the driver takes to set up its shader compiler.
const bool registered = Measure("blank_window_ms first_frame_ms title_frame_ms", [] {
  std::vector<double> blank, first, title;
  for (int launch = 0; launch < kLaunches; ++launch) {
    blank.push_back(MillisecondsToFrames("blank-window").at(0));
    const std::vector<double> game = MillisecondsToFrames("puttergeist");
    first.push_back(game.at(0));
    title.push_back(game.at(1));
  }
  return Figures{
      {"blank_window_ms", Median(blank)}, {"first_frame_ms", Median(first)}, {"title_frame_ms", Median(title)}};
});

}  // namespace
}  // namespace pg::bench
