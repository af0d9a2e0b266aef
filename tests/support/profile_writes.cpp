/*
 * Takes a copy of a data folder whenever a rename puts a file in place there. The process's
 * `rename` is replaced by the one at the end, which calls the real function and then tells the
 * registry; the registry asks each watch that the target concerns to copy its folder. The
 * registry's mutex guards the list of watches and each watch's own mutex its copies and pause,
 * locked in that order.
 */
#include "support/profile_writes.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace pg {
namespace fs = std::filesystem;

struct ProfileSavesRegistry {
  static ProfileSavesRegistry& Get() {
    static ProfileSavesRegistry registry;
    return registry;
  }

  void Renamed(const char* to) {
    const fs::path target(to);
    const std::scoped_lock lock(mutex);
    for (ProfileSaves* saves : watches) {
      // For the folder /d, the target /d/a/b gives a/b and is inside, while /e/x gives ../e/x and
      // is not.
      const fs::path relative = target.lexically_relative(saves->dataFolder);
      const bool inside = !relative.empty() && *relative.begin() != "..";
      if (saves->everyFile ? inside : saves->dataFolder / "profile.json" == target) saves->Saved();
    }
  }

  std::mutex mutex;
  std::vector<ProfileSaves*> watches;
};

ProfileSaves::ProfileSaves(fs::path dataFolder, bool everyFile)
    : dataFolder(std::move(dataFolder)), everyFile(everyFile) {
  ProfileSavesRegistry& registry = ProfileSavesRegistry::Get();
  const std::scoped_lock lock(registry.mutex);
  registry.watches.push_back(this);
}

ProfileSaves::~ProfileSaves() {
  // Waits for a copy in progress, so no rename on another thread can reach a watch that is already
  // destroyed.
  ProfileSavesRegistry& registry = ProfileSavesRegistry::Get();
  const std::scoped_lock lock(registry.mutex);
  std::erase(registry.watches, this);
}

std::vector<fs::path> ProfileSaves::Copies() const {
  const std::scoped_lock lock(mutex);
  return taken;
}

void ProfileSaves::Pause(bool pause) {
  const std::scoped_lock lock(mutex);
  paused = pause;
}

void ProfileSaves::Saved() {
  const std::scoped_lock lock(mutex);
  if (paused) return;
  const fs::path copy = copies.Path() / fmt::format("{:03}", taken.size() + 1);
  std::error_code ignored;  // A file that another thread is writing may be gone; the profile is in place.
  fs::copy(dataFolder, copy, fs::copy_options::recursive, ignored);
  taken.push_back(copy);
}

void ReplaceFolder(const fs::path& to, const fs::path& from) {
  // Cleared first, as files that `from` lacks would otherwise remain and existing ones would make
  // the copy fail.
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace pg

// Every rename of the process passes here, as the game puts each file in place by renaming it.
extern "C" int rename(const char* from, const char* to) noexcept {
  using Rename = int (*)(const char*, const char*);
  // Looks up the next definition after this one; calling `rename` by name here would recurse
  // without end.
  static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  const int result = next(from, to);
  if (result == 0) pg::ProfileSavesRegistry::Get().Renamed(to);
  return result;
}
