#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pg {

// The folder of data that ships with the programs; it lies beside the executable.
const std::filesystem::path& ContentFolder();

// Nothing when the file is missing, unreadable or longer than `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes = size_t{64} << 20);

struct WriteOptions {
  bool ownerOnly = false;  // For secrets.
  bool durable = true;     // On the disk before the call returns.
};

// Writes beside the target and renames, so the file is always the old or the new one. Creates missing folders.
// Returns the reason of a failure.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                                  WriteOptions options = {});

// What a write that was cut short leaves behind.
bool IsUnfinishedWrite(const std::filesystem::path& path);

class FolderLock;
// What writes that were cut short left anywhere below the folder, before its holder writes there. Every unfinished file
// is one when the lock keeps other programs out; otherwise one that is a day old, as no write lasts that long.
void RemoveUnfinishedWrites(const std::filesystem::path& folder, const FolderLock& lock);

// Held by one process at a time, for as long as this lives or the process does, however it ends: an advisory lock on
// a file, which is created if need be.
class FolderLock {
 public:
  // Nothing while another holds it. Where the file cannot be had, as on a full disk, a warning, and a lock that keeps
  // nobody out: a program that cannot write there has little to spoil.
  static std::optional<FolderLock> TryTake(const std::filesystem::path& file);

  bool KeepsOthersOut() const { return file >= 0; }

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  ~FolderLock();

 private:
  FolderLock() = default;

  int file = -1;
};

// A new, empty folder that is removed with its contents when this goes.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace pg
