#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <map>

#include "backend/service/store.h"

namespace pg::backend {
namespace {

constexpr int kBusyMilliseconds = 5000;

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

class Statement {
 public:
  Statement(sqlite3* database, const std::string& sql) : database(database) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v3(database, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
    statement.reset(prepared);
  }

  // Gives the rows of a query that selects a key and a value.
  template <class... Parameters>
  std::vector<Entry> Run(const Parameters&... parameters) {
    // A statement that has run takes new bindings only after a reset. The result is ignored,
    // because it repeats the error of the run before.
    sqlite3_reset(statement.get());
    [[maybe_unused]] int index = 0;
    (Bind(++index, parameters), ...);
    std::vector<Entry> rows;
    int status;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back({Bytes(0), ValueAt(1)});
    if (status != SQLITE_DONE) Check(status);
    return rows;
  }

 private:
  void Bind(int index, const std::string& key) {
    // SQLITE_STATIC makes no copy, so the argument has to outlive the stepping; it does, as Run
    // steps before it returns.
    Check(sqlite3_bind_text64(statement.get(), index, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  // The value column has no declared type, so a blob stays a blob and an integer an integer, and
  // ValueAt can tell them apart. An empty string still has a non-null pointer and is stored as an
  // empty blob, not as the NULL that the schema forbids.
  void Bind(int index, const Value& value) {
    const auto* bytes = std::get_if<std::string>(&value);
    Check(bytes ? sqlite3_bind_blob64(statement.get(), index, bytes->data(), bytes->size(), SQLITE_STATIC)
                : sqlite3_bind_int64(statement.get(), index, std::get<std::int64_t>(value)));
  }

  std::string Bytes(int column) const {
    // SQLite gives a null pointer for an empty blob.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
  }

  Value ValueAt(int column) const {
    if (sqlite3_column_type(statement.get(), column) != SQLITE_INTEGER) return Bytes(column);
    return static_cast<std::int64_t>(sqlite3_column_int64(statement.get(), column));
  }

  void Check(int status) const {
    if (status == SQLITE_OK) return;
    // For example 779, a corrupt index, gives 11, which is SQLITE_CORRUPT.
    const int cause = status & 0xff;  // Without the extended part.
    if (cause == SQLITE_NOTADB || cause == SQLITE_CORRUPT) {
      const char* file = sqlite3_db_filename(database, "main");
      throw DamagedStoreError(sqlite3_errmsg(database), file ? file : "");
    }
    throw StoreError(sqlite3_errmsg(database));
  }

  sqlite3* database;
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement{nullptr, sqlite3_finalize};
};

struct TableStatements {
  TableStatements(sqlite3* database, const char* table)
      : get(database, fmt::format("SELECT key, value FROM {} WHERE key = ?", table)),
        below(database, fmt::format("SELECT key, value FROM {} WHERE key > ? AND key < ? ORDER BY key", table)),
        put(database, fmt::format("INSERT OR REPLACE INTO {} VALUES (?, ?)", table)),
        erase(database, fmt::format("DELETE FROM {} WHERE key = ?", table)),
        eraseBelow(database, fmt::format("DELETE FROM {} WHERE key > ? AND key < ?", table)) {}

  Statement get, below, put, erase, eraseBelow;
};

class SqliteStore final : public Store {
 public:
  SqliteStore(const std::filesystem::path& file, bool durable) {
    Open(file);
    // Reading the version comes first: it fails on what is not a database, before anything is written.
    const auto version = ToNumber(Execute("SELECT '', user_version FROM pragma_user_version").at(0).value);
    if (version > kSchemaVersion) throw StoreError(kNewerDatabase);
    Execute("PRAGMA journal_mode = WAL");
    Execute(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    if (version < kSchemaVersion) CreateSchema();
    // Preparing fails on a missing table, so the schema has to be there first. The order is that
    // of the enum, which Of uses as an index.
    for (const char* name : kTableNames) tables.emplace_back(connection.get(), name);
  }

  // IMMEDIATE takes the write lock at the start, waiting up to the busy timeout. A plain BEGIN
  // takes no lock until the first read.
  void Begin(bool writes) override { Execute(writes ? "BEGIN IMMEDIATE" : "BEGIN"); }
  void Commit() override { Execute("COMMIT"); }
  // Execute may throw, which would end the process here. A rollback without an open transaction is
  // just an ignored error.
  void Rollback() noexcept override { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

  std::optional<Value> Get(Table table, const std::string& key) override {
    auto rows = Of(table).get.Run(key);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().value);
  }

  std::vector<Entry> Below(Table table, const std::string& key) override {
    // For "a/b" the bounds are "a/b/" and "a/b0": "a/b/c" is found and loses its first 4
    // characters to become "c", while "a/b" and "a/bc" stay out.
    auto rows = Of(table).below.Run(LowerBound(key), UpperBound(key));
    for (Entry& row : rows) row.path.erase(0, key.size() + 1);
    return rows;
  }

  void Put(Table table, const std::string& key, const Value& value) override { Of(table).put.Run(key, value); }
  void Erase(Table table, const std::string& key) override { Of(table).erase.Run(key); }
  void EraseBelow(Table table, const std::string& key) override {
    Of(table).eraseBelow.Run(LowerBound(key), UpperBound(key));
  }

 private:
  void Open(const std::filesystem::path& file) {
    // The database holds password hashes, so a new one is for its owner only. Failures show when it is opened.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (const int created = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); created >= 0) {
      close(created);
    }
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite may hand out a connection even when opening fails, so it is owned before the status
    // is looked at.
    connection.reset(opened);
    if (status != SQLITE_OK) throw StoreError(sqlite3_errstr(status));
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
  }

  void CreateSchema() {
    Begin(true);
    for (const std::string_view name : kTableNames) {
      // Only small rows are better off inside the index.
      Execute(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value NOT NULL) {}", name,
                          name == "files" ? "" : "WITHOUT ROWID"));
    }
    // Set in the same transaction as the tables, so a failure halfway leaves the old number and
    // the next start tries again.
    Execute(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
    Commit();
  }

  std::vector<Entry> Execute(const std::string& sql) {
    return commands.try_emplace(sql, connection.get(), sql).first->second.Run();
  }

  TableStatements& Of(Table table) { return tables[static_cast<std::size_t>(table)]; }

  // Declared before the statements, so that it is destroyed after them: sqlite3_close refuses
  // while any is left.
  Connection connection{nullptr, sqlite3_close};
  std::map<std::string, Statement> commands;
  std::vector<TableStatements> tables;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file, bool durable) {
  return std::make_unique<SqliteStore>(file, durable);
}

}  // namespace pg::backend
