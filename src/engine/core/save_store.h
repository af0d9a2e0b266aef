#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/save_document.h"
#include "engine/core/service.h"

namespace pg {

class SaveStore;

// One keyed file of the store. Every write is on the disk when it returns true; a failed one is logged and leaves the
// old file whole. A missing or damaged file reads as empty.
class SaveFile {
 public:
  // Any file but the profile is parsed on every call, so use these two for several keys.
  SaveDocument Read() const;
  bool Edit(const std::function<void(SaveDocument&)>& edit) const;

  bool Has(std::string_view key) const { return Snapshot()->Has(key); }

  template <class T>
  std::optional<T> Find(std::string_view key) const {
    return Snapshot()->Find<T>(key);
  }

  template <class T>
  T Load(std::string_view key, T fallback = {}) const {
    return Snapshot()->Load<T>(key, std::move(fallback));
  }

  template <class T>
  bool Save(std::string_view key, const T& value) const {
    return Edit([&](SaveDocument& document) { document.Save(key, value); });
  }

  bool Delete(std::string_view key) const;

 private:
  friend class SaveStore;

  SaveFile(SaveStore& store, std::string path, Compression compression)
      : store(&store), path(std::move(path)), compression(compression) {}

  std::shared_ptr<const SaveDocument> Snapshot() const;

  SaveStore* store;
  std::string path;
  Compression compression;
};

// The files in the data folder. Paths are relative to it; one that would leave it is refused. Different files may be
// used from different threads at once.
class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path dataFolder);

  // The profile is kept in memory, and a second copy on the disk stands in when it is found damaged.
  SaveFile Profile();
  SaveFile File(std::string path, Compression compression = Compression::none);

  const std::filesystem::path& DataFolder() const { return dataFolder; }
  // Empty for a refused path.
  std::filesystem::path FullPath(std::string_view path) const;

  // These return whether the result is as asked, so deleting what is absent succeeds. Copy and rename replace the
  // target and create its folders.
  bool FileExists(std::string_view path) const;
  bool CopyFile(std::string_view from, std::string_view to);
  bool RenameFile(std::string_view from, std::string_view to);
  bool DeleteFile(std::string_view path);
  bool FolderExists(std::string_view path) const;
  bool CreateFolder(std::string_view path);
  bool DeleteFolder(std::string_view path);
  // The names of the files directly in a folder, sorted; none when it is missing.
  std::vector<std::string> FileNames(std::string_view folder) const;

  // True once after any write has failed.
  bool TakeWriteFailure() { return writeFailed.exchange(false); }

  // Runs `work` once the profile's writes are no longer held (`ProfileChange`), at once when they are not.
  void AfterProfileWrite(std::function<void()> work);
  bool HoldsProfileWrites();

 private:
  friend class SaveFile;
  friend class ProfileChange;

  void LoadProfile();
  bool SaveProfile(const std::function<void(SaveDocument&)>& edit);
  // With `profileMutex` held.
  bool WriteProfile();
  void ReleaseProfile();
  SaveDocument ReadDocument(std::string_view path, Compression compression);
  bool WriteBytes(std::string_view path, std::string_view bytes);
  bool Succeeded(std::error_code error, std::string_view path);

  std::filesystem::path dataFolder;
  std::atomic<bool> writeFailed = false;

  std::mutex profileMutex;
  std::shared_ptr<const SaveDocument> profile;
  bool profileLocked = false;  // A damaged profile that could not be set aside is never overwritten.
  bool profileUnsaved = false;
  int profileHolds = 0;
  std::vector<std::function<void()>> afterProfileWrite;
};

// The profile's writes while one lives are held, and made as one write of the file when the outermost ends: the changes
// of one action reach the disk all together or not at all. They are read at once, on every thread; only the file
// waits. Hold it only across work that does not wait.
class ProfileChange {
 public:
  ProfileChange();  // On the current world's store.
  explicit ProfileChange(SaveStore& store);
  ~ProfileChange();
  ProfileChange(const ProfileChange&) = delete;
  ProfileChange& operator=(const ProfileChange&) = delete;

 private:
  SaveStore& store;
};

inline SaveFile ProfileSaveFile() { return Service<SaveStore>().Profile(); }

}  // namespace pg
