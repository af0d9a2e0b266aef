/*
 * Reads and writes files under one data folder and keeps the profile document in memory.
 * `SaveFile` sends the profile through the cached document and `SaveProfile`, and other files
 * through `ReadDocument` and `WriteBytes`. Once the store is built, `profileMutex` guards the
 * cached document, its flags and the hold count. A published document is replaced, never changed,
 * so a snapshot stays valid without the lock. While a `ProfileChange` lives, edits reach memory
 * only, and `ReleaseProfile` writes them when the last one ends.
 */
#include "engine/core/save_store.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"

namespace pg {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kProfile = "profile.json";
constexpr std::string_view kProfileCopy = "profile.last-good.json";
constexpr std::string_view kDamagedFolder = "Damaged";

std::optional<SaveDocument> DecodeFile(const fs::path& path, Compression compression) {
  const auto bytes = ReadFile(path, kMaxSaveBytes);
  return bytes ? DecodeSave(*bytes, compression) : std::nullopt;
}

}  // namespace

std::shared_ptr<const SaveDocument> SaveFile::Snapshot() const {
  if (path != kProfile) return std::make_shared<SaveDocument>(store->ReadDocument(path, compression));
  const std::scoped_lock lock(store->profileMutex);
  return store->profile;
}

SaveDocument SaveFile::Read() const { return *Snapshot(); }

bool SaveFile::Edit(const std::function<void(SaveDocument&)>& edit) const {
  if (path == kProfile) return store->SaveProfile(edit);
  // A missing or damaged file gives an empty document here, so the edit then creates the file
  // anew.
  SaveDocument document = store->ReadDocument(path, compression);
  edit(document);
  return store->WriteBytes(path, EncodeSave(document, compression));
}

bool SaveFile::Delete(std::string_view key) const {
  // An absent key counts as deleted, without a write.
  return !Has(key) || Edit([&](SaveDocument& document) { document.Delete(key); });
}

SaveStore::SaveStore(fs::path dataFolder) : dataFolder(std::move(dataFolder)) { LoadProfile(); }

SaveFile SaveStore::Profile() { return File(std::string(kProfile)); }

SaveFile SaveStore::File(std::string path, Compression compression) { return {*this, std::move(path), compression}; }

void SaveStore::LoadProfile() {
  auto document = DecodeFile(FullPath(kProfile), Compression::none);
  // A missing file simply leads to an empty profile, which is not written here. One that exists
  // but does not decode is treated as damaged.
  if (!document && FileExists(kProfile)) {
    std::string aside;
    // Takes the first free number: if `profile.damaged-1.json` exists, the copy becomes
    // `profile.damaged-2.json`.
    for (int n = 1; aside.empty() || FileExists(aside); ++n) aside = fmt::format("profile.damaged-{}.json", n);
    // A copy, so that there is no moment without a profile.
    std::error_code error;
    profileLocked = !fs::copy_file(FullPath(kProfile), FullPath(aside), error);
    document = DecodeFile(FullPath(kProfileCopy), Compression::none);
    LogError("The profile is damaged and {}; {}", profileLocked ? "cannot be set aside" : "was set aside as " + aside,
             document ? "its last good copy is used" : "a new one is started");
    // Replaces only the main file. The last good copy stays untouched until `WriteProfile` next
    // succeeds.
    if (!profileLocked) WriteBytes(kProfile, EncodeSave(document.value_or(SaveDocument()), Compression::none));
  }
  profile = std::make_shared<SaveDocument>(std::move(document).value_or(SaveDocument()));
}

// The change holds for this run even when the disk refuses it; the next write that succeeds carries it along. A held
// change counts as saved until its write is made.
bool SaveStore::SaveProfile(const std::function<void(SaveDocument&)>& edit) {
  // Copied and edited before the lock is taken: `Snapshot` locks the same mutex, which is not
  // recursive, and `edit` may read the profile too.
  SaveDocument document = Profile().Read();
  edit(document);

  const std::scoped_lock lock(profileMutex);
  // An edit without effect costs no write, unless an earlier change is still unsaved; then it goes
  // on and tries again.
  if (!profileUnsaved && document == *profile) return true;
  profile = std::make_shared<SaveDocument>(std::move(document));
  if (profileHolds > 0) {
    profileUnsaved = true;
    return true;
  }
  return WriteProfile();
}

bool SaveStore::WriteProfile() {
  const std::string bytes = EncodeSave(*profile, Compression::none);
  // No write is attempted on a locked profile, so the failure has to be noted here for
  // `TakeWriteFailure`.
  if (profileLocked) writeFailed = true;
  profileUnsaved = profileLocked || !WriteBytes(kProfile, bytes);
  if (profileUnsaved) return false;
  // Written only after the main file, so a failure there leaves the previous good copy in place.
  // If this one fails, it is logged but the save still counts as done.
  Succeeded(WriteFileAtomically(FullPath(kProfileCopy), bytes, {.durable = false}), kProfileCopy);
  return true;
}

void SaveStore::ReleaseProfile() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(profileMutex);
    // Holds nest: with two alive, the first to end lowers the count to 1 and writes nothing, and
    // the second brings it to 0 and writes.
    if (--profileHolds > 0) return;
    if (profileUnsaved) WriteProfile();
    due.swap(afterProfileWrite);
  }
  // Run after the lock is released, because the work may use the profile and would otherwise
  // deadlock. It runs whether or not the write succeeded.
  for (const auto& work : due) work();
}

void SaveStore::AfterProfileWrite(std::function<void()> work) {
  {
    const std::scoped_lock lock(profileMutex);
    if (profileHolds > 0) return afterProfileWrite.push_back(std::move(work));
  }
  work();
}

bool SaveStore::HoldsProfileWrites() {
  const std::scoped_lock lock(profileMutex);
  return profileHolds > 0;
}

ProfileChange::ProfileChange() : ProfileChange(Service<SaveStore>()) {}

ProfileChange::ProfileChange(SaveStore& store) : store(store) {
  const std::scoped_lock lock(store.profileMutex);
  ++store.profileHolds;
}

ProfileChange::~ProfileChange() { store.ReleaseProfile(); }

SaveDocument SaveStore::ReadDocument(std::string_view path, Compression compression) {
  if (!FileExists(path)) return {};
  if (auto document = DecodeFile(FullPath(path), compression)) return std::move(*document);
  LogWarning("\"{}\" is damaged and was set aside", path);
  // Keeps the folders of the path: `a/b.json` moves to `Damaged/a/b.json` and replaces a file set
  // aside there before.
  RenameFile(path, (kDamagedFolder / fs::path(path)).native());
  return {};
}

bool SaveStore::WriteBytes(std::string_view path, std::string_view bytes) {
  const fs::path target = FullPath(path);
  return !target.empty() && Succeeded(WriteFileAtomically(target, bytes), path);
}

// Shared end of the disk operations: logs an error and sets `writeFailed`, which stays set until
// `TakeWriteFailure` clears it.
bool SaveStore::Succeeded(std::error_code error, std::string_view path) {
  if (!error) return true;
  LogError("Cannot write \"{}\" in {}: {}", path, dataFolder.string(), error.message());
  writeFailed = true;
  return false;
}

fs::path SaveStore::FullPath(std::string_view path) const {
  const fs::path relative(path);
  // `..` is compared with whole path components, so `a..b` passes while `a/../b` is refused,
  // although it would stay inside. A zero byte is refused because the system would end the path
  // there.
  if (path.empty() || relative.is_absolute() || path.find('\0') != std::string_view::npos ||
      std::count(relative.begin(), relative.end(), "..") > 0) {
    LogError("\"{}\" is not a path inside the data folder", path);
    return {};
  }
  return dataFolder / relative;
}

bool SaveStore::FileExists(std::string_view path) const {
  std::error_code ignored;
  return fs::is_regular_file(FullPath(path), ignored);
}

bool SaveStore::CopyFile(std::string_view from, std::string_view to) {
  const auto bytes = ReadFile(FullPath(from));
  return bytes && WriteBytes(to, *bytes);
}

bool SaveStore::RenameFile(std::string_view from, std::string_view to) {
  const fs::path target = FullPath(to);
  if (target.empty() || !FileExists(from)) return false;
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  // Skipped when the folders could not be made, so that the first error is the one reported.
  if (!error) fs::rename(FullPath(from), target, error);
  return Succeeded(error, to);
}

bool SaveStore::DeleteFile(std::string_view path) {
  std::error_code error;
  if (FileExists(path)) fs::remove(FullPath(path), error);
  return Succeeded(error, path);
}

bool SaveStore::FolderExists(std::string_view path) const {
  std::error_code ignored;
  return fs::is_directory(FullPath(path), ignored);
}

bool SaveStore::CreateFolder(std::string_view path) {
  std::error_code error;
  fs::create_directories(FullPath(path), error);
  return Succeeded(error, path);
}

bool SaveStore::DeleteFolder(std::string_view path) {
  std::error_code error;
  if (FolderExists(path)) fs::remove_all(FullPath(path), error);
  return Succeeded(error, path);
}

std::vector<std::string> SaveStore::FileNames(std::string_view folder) const {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(FullPath(folder), ignored)) {
    if (entry.is_regular_file(ignored) && !IsUnfinishedWrite(entry)) names.push_back(entry.path().filename());
  }
  // Directory iteration has no defined order.
  std::ranges::sort(names);
  return names;
}

}  // namespace pg
