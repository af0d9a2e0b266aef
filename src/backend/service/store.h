#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/client/snapshot.h"

namespace pg::backend {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What is there is no database, or a broken one; unlike a full disk, waiting does not help.
class DamagedStoreError : public StoreError {
 public:
  DamagedStoreError(const std::string& message, std::filesystem::path file)
      : StoreError(message), file(std::move(file)) {}

  std::filesystem::path file;
};

// `records` is what only the service sees: accounts, tokens, indexes.
enum class Table { tree, files, records, analytics };
inline constexpr std::array kTableNames{"tree", "files", "records", "analytics"};

// A store refuses a database that a newer version has written. 2: text is folded in its normal form (NFC), which
// servers of version 1 on the same database would not do.
inline constexpr int kSchemaVersion = 2;
inline constexpr char kNewerDatabase[] =
    "The database has been written by a newer version of the server; run that version instead";

// Tables from paths to values, with transactions. One thread uses it; every call may throw StoreError.
class Store {
 public:
  // Hears what another process has announced, or nothing when announcements may have been missed.
  using Watcher = std::function<void(std::optional<std::string> notice)>;

  virtual ~Store() = default;

  // Transactions that write run one at a time, across all processes.
  virtual void Begin(bool writes) = 0;
  // Returns once the changes are on the disk.
  virtual void Commit() = 0;
  virtual void Rollback() noexcept = 0;

  virtual std::optional<Value> Get(Table table, const std::string& key) = 0;
  // Everything below `key`, in byte order, with paths relative to it.
  virtual std::vector<Entry> Below(Table table, const std::string& key) = 0;
  virtual void Put(Table table, const std::string& key, const Value& value) = 0;
  virtual void Erase(Table table, const std::string& key) = 0;
  virtual void EraseBelow(Table table, const std::string& key) = 0;

  // For a database that several processes share. The others hear the notices when the transaction commits.
  virtual void Announce(std::span<const std::string> /*notices*/) {}
  // The watcher is called from another thread, until the store is destroyed.
  virtual void Watch(Watcher /*watcher*/) {}
};

// The keys below `key` lie strictly between these two, because '0' follows '/'.
inline std::string LowerBound(const std::string& key) { return key + '/'; }
inline std::string UpperBound(const std::string& key) { return key + '0'; }

inline constexpr char kSqliteFileName[] = "backend.sqlite";

// Creates the file if need be; one that it cannot use stays as it is. Without `durable` a commit does not wait for the
// disk, which suits tests.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file, bool durable = true);

}  // namespace pg::backend
