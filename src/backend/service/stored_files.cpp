/*
 * Stores and deletes players' files while keeping, for each uploader, a running sum of bytes that
 * the quota is checked against. Each change reads the file's old record, corrects the sums, and
 * then updates both the record and the file. No transaction is opened here, so the caller's has to
 * hold these steps together.
 */
#include "backend/service/stored_files.h"

#include <fmt/format.h>

#include "backend/service/database.h"
#include "backend/service/refusal.h"
#include "base/text.h"

namespace pg::backend {
namespace {

// "storedFiles/<path>" = "<uploader> <bytes>", and "storedBytes/<uploader>" = their sum. Files from before the quota
// have no record, and count for nothing until they are replaced.
std::string FileRecord(const std::string& path) { return "storedFiles/" + path; }
std::string TotalRecord(const std::string& userId) { return "storedBytes/" + userId; }

struct StoredFile {
  std::string uploader;
  std::int64_t bytes = 0;
};

// "u1 2048" gives u1 and 2048. Anything but two words gives an empty uploader, which AddToTotal
// passes over.
StoredFile Recorded(Database& database, const std::string& path) {
  const auto words = Split(database.Record(FileRecord(path)), ' ');
  if (words.size() != 2) return {};
  return {words[0], ParseInt64(words[1]).value_or(0)};
}

std::int64_t Total(Database& database, const std::string& userId) {
  return ParseInt64(database.Record(TotalRecord(userId))).value_or(0);
}

void AddToTotal(Database& database, const std::string& userId, std::int64_t bytes) {
  if (userId.empty()) return;
  // Held at zero or above; a sum of zero is erased, since a missing record reads as zero too.
  const std::int64_t total = std::max<std::int64_t>(Total(database, userId) + bytes, 0);
  if (total == 0) return database.store.Erase(Table::records, TotalRecord(userId));
  database.PutRecord(TotalRecord(userId), total);
}

}  // namespace

void PutPlayerFile(Database& database, const std::string& userId, const std::string& path, const std::string& bytes,
                   std::int64_t quotaBytes) {
  const StoredFile old = Recorded(database, path);
  const std::int64_t size = std::ssize(bytes);
  // Replacing one's own file frees its bytes: with a quota of 100 and a sum of 90, putting 40
  // bytes over 30 gives exactly 100 and passes. Another uploader's file frees nothing for this
  // one.
  const std::int64_t replaced = old.uploader == userId ? old.bytes : 0;
  Require(quotaBytes == 0 || Total(database, userId) - replaced + size <= quotaBytes, ErrorCode::tooLarge,
          fmt::format("An account stores at most {} bytes of files", quotaBytes));
  // The sum is read afresh in each call, so this also works when both uploaders are the same.
  AddToTotal(database, old.uploader, -old.bytes);
  AddToTotal(database, userId, size);
  database.PutRecord(FileRecord(path), fmt::format("{} {}", userId, size));
  database.PutFile(path, bytes);
}

void DeletePlayerFile(Database& database, const std::string& path) {
  const StoredFile old = Recorded(database, path);
  AddToTotal(database, old.uploader, -old.bytes);
  // Only this one: a file's path may lead on to others.
  database.store.Erase(Table::records, FileRecord(path));
  database.DeleteFile(path);
}

}  // namespace pg::backend
