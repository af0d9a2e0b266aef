#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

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

 private:
  friend class SaveFile;

  void LoadProfile();
  bool SaveProfile(const std::function<void(SaveDocument&)>& edit);
  SaveDocument ReadDocument(std::string_view path, Compression compression);
  bool WriteBytes(std::string_view path, std::string_view bytes);
  bool Succeeded(std::error_code error, std::string_view path);

  std::filesystem::path dataFolder;
  std::atomic<bool> writeFailed = false;

  std::mutex profileMutex;
  std::shared_ptr<const SaveDocument> profile;
  bool profileLocked = false;  // A damaged profile that could not be set aside is never overwritten.
  bool profileUnsaved = false;
};

inline SaveFile ProfileSaveFile() { return Service<SaveStore>().Profile(); }

}  // namespace pg
