/*
 * Runs the real game as child processes on a temporary home folder and judges it from outside, by
 * its files, process states and output. One test leads three copies through one data folder. The
 * first is frozen while a second must give up without touching a file, then the first is killed
 * and a third takes the folder over and clears up after it. The steps build on each other, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <map>
#include <sstream>

#include "base/files.h"
#include "hosting/child_process.h"

namespace pg {
namespace {

namespace fs = std::filesystem;
using hosting::ChildProcess;
using hosting::Eventually;

// The game as a player starts it, with no display or sound device, on a home folder of the test's own.
class JourneyLaunch : public testing::Test {
 protected:
  std::unique_ptr<ChildProcess> StartGame(const std::string& name) const {
    // The game's binary is looked for beside the test's own, so the working directory plays no
    // part.
    const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("puttergeist");
    // env replaces itself with the game, so the child's Id is the game's own, for signals and for
    // its lock.
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen",
                                 "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + (home.Path() / "data").string(),
                                 "XDG_CONFIG_HOME=" + (home.Path() / "config").string(), program},
        home.Path() / (name + ".log"));
  }

  fs::path DataFolder() const { return home.Path() / "data" / "puttergeist"; }

  std::map<std::string, std::string> FilesInDataFolder() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
      // A file that cannot be read is listed as "?", so that it still counts in a comparison.
      if (entry.is_regular_file()) files[fs::relative(entry, DataFolder())] = ReadFile(entry).value_or("?");
    }
    return files;
  }

  // As the system lists the locks that processes hold on files.
  static bool HoldsALock(pid_t process) {
    // A line such as "1: FLOCK ADVISORY WRITE 1234 ..." gives the kind FLOCK and the owner 1234.
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
      std::istringstream words(line);
      std::string number, kind, advisory, mode, owner;
      words >> number >> kind >> advisory >> mode >> owner;
      if (kind == "FLOCK" && owner == std::to_string(process)) return true;
    }
    return false;
  }

  // In stat the state follows the program's name in brackets, and T is a process stopped by a
  // signal.
  static bool IsStopped(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    const std::string line{std::istreambuf_iterator<char>(stat), {}};
    return line.find(") T ") != std::string::npos;
  }

  TemporaryFolder home;
};

TEST_F(JourneyLaunch, ASecondCopyOnOneDataFolderSaysSoAndChangesNothingTillTheFirstIsGone) {
  const auto first = StartGame("first");
  ASSERT_TRUE(Eventually([&] { return fs::exists(DataFolder() / "profile.json"); }));
  // Held still, so that whatever changes in the folder is the second copy's doing.
  kill(first->Id(), SIGSTOP);
  // A signal may take effect after kill has returned, so the files are listed only once the stop
  // shows.
  ASSERT_TRUE(Eventually([&] { return IsStopped(first->Id()); }));
  const auto before = FilesInDataFolder();

  const auto second = StartGame("second");
  second->AwaitOutput("already running");
  EXPECT_EQ(second->Wait(), EXIT_FAILURE);
  EXPECT_EQ(FilesInDataFolder(), before);

  first->Stop(SIGKILL);
  const fs::path cutShort = DataFolder() / "Own/Map/firstMap-ghost.5e1f.unfinished";
  ASSERT_FALSE(WriteFileAtomically(cutShort, "half a gho"));
  const auto third = StartGame("third");
  EXPECT_TRUE(Eventually([&] { return HoldsALock(third->Id()); })) << third->Output();
  EXPECT_TRUE(Eventually([&] { return !fs::exists(cutShort); }))
      << "what a killed copy was writing is swept away by the next to hold the folder";
}

}  // namespace
}  // namespace pg
