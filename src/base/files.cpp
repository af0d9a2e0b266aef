#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace pg {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kUnfinishedSuffix = ".unfinished";

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

std::error_code WriteNewFile(const fs::path& path, std::string_view bytes, WriteOptions options) {
  unlink(path.c_str());  // A leftover would keep its own permissions.
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, options.ownerOnly ? 0600 : 0666);
  if (file < 0) return LastError();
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
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes, WriteOptions options) {
  std::error_code error;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  fs::create_directories(folder, error);
  if (error) return error;

  const fs::path unfinished = fs::path(path) += kUnfinishedSuffix;
  error = WriteNewFile(unfinished, bytes, options);
  if (!error) fs::rename(unfinished, path, error);
  if (error) {
    unlink(unfinished.c_str());
    return error;
  }
  if (options.durable) SyncFolder(folder);
  return {};
}

bool IsUnfinishedWrite(const fs::path& path) { return path.native().ends_with(kUnfinishedSuffix); }

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
  std::string pattern = parent / "puttergeist-XXXXXX";
  if (!mkdtemp(pattern.data())) throw fs::filesystem_error("cannot make a temporary folder", parent, LastError());
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace pg
