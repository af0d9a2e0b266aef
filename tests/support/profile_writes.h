#pragma once

#include <filesystem>
#include <mutex>
#include <vector>

#include "base/files.h"

namespace pg {

// Copies a data folder each time a new profile, or with `everyFile` any file, is put in place there: each copy is what
// a kill right after that save would leave. It watches the file system of this process, so the game knows nothing of
// it.
class ProfileSaves {
 public:
  explicit ProfileSaves(std::filesystem::path dataFolder, bool everyFile = false);
  ~ProfileSaves();
  ProfileSaves(const ProfileSaves&) = delete;
  ProfileSaves& operator=(const ProfileSaves&) = delete;

  // Oldest first. A copy is only taken while this is not paused.
  std::vector<std::filesystem::path> Copies() const;
  void Pause(bool paused);

  // Called by the file system's watch.
  void Saved();

 private:
  std::filesystem::path dataFolder;
  bool everyFile;
  TemporaryFolder copies;
  mutable std::mutex mutex;
  std::vector<std::filesystem::path> taken;
  bool paused = false;

  friend struct ProfileSavesRegistry;
};

// Replaces what `to` holds with what `from` holds.
void ReplaceFolder(const std::filesystem::path& to, const std::filesystem::path& from);

}  // namespace pg
