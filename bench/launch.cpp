#include <fmt/format.h>

#include "base/files.h"
#include "figures.h"
#include "hosting/child_process.h"

namespace pg::bench {
namespace {

constexpr int kLaunches = 15;

// From launching one of the programs beside this one to its first presented frame, as a new player, with no display.
double FirstFrameMilliseconds(const char* program) {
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
  child.AwaitOutput(mark);
  child.Wait();
  const std::string output = child.Output();
  return std::stod(output.substr(output.find(mark) + mark.size())) - start.count();
}

const bool registered = Measure("blank_window_ms first_frame_ms", [] {
  std::vector<double> blank, game;
  for (int launch = 0; launch < kLaunches; ++launch) {
    blank.push_back(FirstFrameMilliseconds("blank-window"));
    game.push_back(FirstFrameMilliseconds("puttergeist"));
  }
  return Figures{{"blank_window_ms", Median(blank)}, {"first_frame_ms", Median(game)}};
});

}  // namespace
}  // namespace pg::bench
