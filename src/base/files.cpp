/*
 * Reads whole files, replaces files in one step and guards folders against other processes. A
 * write goes to a randomly named file beside the target, is synced if asked, and is then renamed
 * over the target; a failure up to that point removes the new file and leaves the target alone.
 * Leftovers of interrupted writes are known by their suffix, and how old they must be to be
 * removed depends on the folder lock.
 */
#include "base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <utility>

#include "base/log.h"

namespace pg {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kUnfinishedSuffix = ".unfinished";

// Must be called before anything else can change `errno`.
std::error_code LastError() { return {errno, std::generic_category()}; }

// A write may take only part of the bytes: if 4096 of 10000 go out, the next round starts with the
// other 5904. An interrupted one matches neither condition and is tried again.
std::error_code WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

// Each write has a name of its own beside the target, so that writers of one file never touch each other's. Made as
// mkstemp makes one, but with the permissions that the umask leaves of ours.
int OpenUnfinished(const fs::path& target, WriteOptions options, fs::path& unfinished) {
  thread_local std::mt19937_64 random(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    unfinished = fmt::format("{}.{:016x}{}", target.native(), random(), kUnfinishedSuffix);
    const int file = open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, options.ownerOnly ? 0600 : 0666);
    // Only a name that is taken is worth another try. Other failures return at once, with `errno`
    // still set for the caller.
    if (file >= 0 || errno != EEXIST) return file;
  }
  errno = EEXIST;
  return -1;
}

// Closes the file on every path and reports the first error. The sync has to precede the caller's
// rename, or a crash could leave the target's name on data that never reached the disk.
std::error_code WriteAndClose(int file, std::string_view bytes, WriteOptions options) {
  std::error_code error = WriteAll(file, bytes);
  if (!error && options.durable && fsync(file) != 0) error = LastError();
  if (close(file) != 0 && !error) error = LastError();
  return error;
}

// A rename is durable only once its folder is.
void SyncFolder(const fs::path& folder) {
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  fsync(file);
  close(file);
}

}  // namespace

const fs::path& ContentFolder() {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "content";
  return folder;
}

std::optional<std::string> ReadFile(const fs::path& path, size_t maxBytes) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error || size > maxBytes) return std::nullopt;
  // An empty file gives an empty text, not nothing. A file that has shrunk since its size was
  // taken fails the read below.
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes, WriteOptions options) {
  std::error_code error;
  // A bare file name has an empty parent, which can be neither created nor opened as a folder.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  fs::create_directories(folder, error);
  if (error) return error;

  fs::path unfinished;
  const int file = OpenUnfinished(path, options, unfinished);
  if (file < 0) return LastError();
  error = WriteAndClose(file, bytes, options);
  if (!error) fs::rename(unfinished, path, error);
  if (error) {
    unlink(unfinished.c_str());
    return error;
  }
  if (options.durable) SyncFolder(folder);
  return {};
}

bool IsUnfinishedWrite(const fs::path& path) { return path.native().ends_with(kUnfinishedSuffix); }

void RemoveUnfinishedWrites(const fs::path& folder, const FolderLock& lock) {
  // With the lock held, no age is needed; without it, a recent file may belong to a write that is
  // still running.
  const auto startedBefore = fs::file_time_type::clock::now() - std::chrono::hours(lock.KeepsOthersOut() ? 0 : 24);
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!entry->is_regular_file(error) || !IsUnfinishedWrite(entry->path())) continue;
    if (entry->last_write_time(error) <= startedBefore) fs::remove(entry->path(), error);
  }
}

std::optional<FolderLock> FolderLock::TryTake(const fs::path& file) {
  FolderLock lock;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (!error) {
    // Closed on exec, since a started program that inherited the descriptor would keep the lock
    // alive after this process ends.
    lock.file = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock.file < 0) error = LastError();
  }
  while (!error && flock(lock.file, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return std::nullopt;
    if (errno != EINTR) error = LastError();
  }
  if (error) {
    LogWarning("Cannot lock \"{}\", so nothing keeps other programs out: {}", file.string(), error.message());
    // The move assignment swaps, so the temporary takes the open descriptor and closes it, which
    // leaves -1 here.
    lock = FolderLock();
  }
  return lock;
}

// The -1 keeps the destructor of the moved-from lock from closing the descriptor.
FolderLock::FolderLock(FolderLock&& other) noexcept : file(std::exchange(other.file, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) std::swap(file, other.file);
  return *this;
}

FolderLock::~FolderLock() {
  if (file >= 0) close(file);
}

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
  std::string pattern = parent / "puttergeist-XXXXXX";
  if (!mkdtemp(pattern.data())) throw fs::filesystem_error("cannot make a temporary folder", parent, LastError());
  path = pattern;
}

// Uses the overload that reports errors instead of throwing, as an exception leaving a destructor
// ends the program.
TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace pg
