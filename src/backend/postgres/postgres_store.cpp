/*
 * Keeps each table of the store as rows of key, number and bytes, where a value fills one of the
 * last two. One connection does the work between Begin and Commit or Rollback, with statements
 * prepared when it was made. A second belongs to the thread that Watch starts, so that waiting for
 * notices does not hold up queries. Announce packs notices into payloads on the first, and Listen
 * unpacks those of other processes for the watcher. Begin alone replaces a lost work connection.
 */
#include "backend/postgres/postgres_store.h"

#include <fmt/format.h>

#include <thread>

#include "backend/client/crypto.h"
#include "backend/postgres/postgres_connection.h"
#include "base/log.h"
#include "base/text.h"

namespace pg::backend {
namespace {

// Every transaction that writes takes this lock, which gives all processes one order of writes.
constexpr char kBeginWriting[] = "BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock(7420)";
constexpr char kChannel[] = "puttergeist";
constexpr std::size_t kPayloadBytes = 7000;  // PostgreSQL allows 8000, and one more notice has to fit.
constexpr int kWatchMilliseconds = 200;
constexpr std::chrono::seconds kNoticeLogInterval{10};

struct Query {
  const char* name;
  const char* sql;  // {} is the table.
};
constexpr Query kGet{"get", "SELECT key, number::text, bytes FROM {} WHERE key = $1"};
constexpr Query kBelow{"below", "SELECT key, number::text, bytes FROM {} WHERE key > $1 AND key < $2 ORDER BY key"};
// Parameters travel as raw text, so $2 is taken as text and then cast; a plain bigint would expect
// eight binary bytes.
constexpr Query kPut{"put",
                     "INSERT INTO {} VALUES ($1, $2::text::bigint, $3) "
                     "ON CONFLICT (key) DO UPDATE SET number = excluded.number, bytes = excluded.bytes"};
constexpr Query kErase{"erase", "DELETE FROM {} WHERE key = $1"};
constexpr Query kEraseBelow{"eraseBelow", "DELETE FROM {} WHERE key > $1 AND key < $2"};

// The lock that opens the transaction makes servers that start together take turns: the first
// creates the tables, and the next finds a version and skips that. A throw midway leaves nothing
// behind, since the transaction ends with its connection.
void PrepareSchema(PostgresConnection& connection) {
  connection.Execute(kBeginWriting);
  connection.Execute("CREATE TABLE IF NOT EXISTS schema_version (version integer NOT NULL)");
  const auto found = connection.Execute("SELECT coalesce(max(version), 0) FROM schema_version");
  const auto version = ParseInt(PQgetvalue(found.get(), 0, 0));
  if (version > kSchemaVersion) throw StoreError(kNewerDatabase);
  if (version == 0) {
    for (const char* table : kTableNames) {
      connection.Execute(
          fmt::format(R"(CREATE TABLE {} (key text COLLATE "C" PRIMARY KEY, number bigint, bytes bytea))", table));
    }
  }
  // The tables of version 1 stay as they are; what changed is what the service keeps in them.
  if (version < kSchemaVersion)
    connection.Execute(fmt::format("INSERT INTO schema_version VALUES ({})", kSchemaVersion));
  connection.Execute("COMMIT");
}

PostgresConnection ConnectForWork(const std::string& address) {
  PostgresConnection connection(address);
  PrepareSchema(connection);
  for (const std::string table : kTableNames) {
    for (const Query& query : {kGet, kBelow, kPut, kErase, kEraseBelow}) {
      // The table is part of the name, just as the store's Run puts it together. Statements belong
      // to a connection, so a new one needs them all again.
      connection.Prepare(table + query.name, fmt::format(fmt::runtime(query.sql), table));
    }
  }
  connection.Prepare("notify", fmt::format("SELECT pg_notify('{}', $1)", kChannel));
  return connection;
}

PostgresConnection ConnectForNotices(const std::string& address) {
  PostgresConnection connection(address);
  connection.Execute(fmt::format("LISTEN {}", kChannel));
  return connection;
}

class PostgresStore final : public Store {
 public:
  explicit PostgresStore(const std::string& address) : address(address), connection(ConnectForWork(address)) {}

  void Begin(bool writes) override {
    const char* const begin = writes ? kBeginWriting : "BEGIN READ ONLY";
    try {
      connection.Execute(begin);
    } catch (const StoreError&) {
      // A lost connection shows only when it is used.
      if (!connection.IsLost()) throw;
      // None of the transaction's work has run yet, so starting over loses nothing. If this
      // throws, the lost connection stays in place and the next Begin tries again.
      connection = ConnectForWork(address);
      connection.Execute(begin);
    }
  }

  void Commit() override { connection.Execute("COMMIT"); }

  void Rollback() noexcept override {
    try {
      connection.Execute("ROLLBACK");
    } catch (const StoreError&) {
      // The database rolls back for a connection that it has lost.
    }
  }

  std::optional<Value> Get(Table table, const std::string& key) override {
    auto rows = Run(table, kGet, {key});
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().value);
  }

  std::vector<Entry> Below(Table table, const std::string& key) override {
    auto rows = Run(table, kBelow, {LowerBound(key), UpperBound(key)});
    // With a key of 7 characters the first 8 go, the key and its separator, which leaves the path
    // below it.
    for (Entry& row : rows) row.path.erase(0, key.size() + 1);
    return rows;
  }

  void Put(Table table, const std::string& key, const Value& value) override {
    if (const auto* bytes = std::get_if<std::string>(&value)) {
      Run(table, kPut, {key, std::nullopt, *bytes});
    } else {
      Run(table, kPut, {key, ToText(value), std::nullopt});
    }
  }

  void Erase(Table table, const std::string& key) override { Run(table, kErase, {key}); }
  void EraseBelow(Table table, const std::string& key) override {
    Run(table, kEraseBelow, {LowerBound(key), UpperBound(key)});
  }

  // A payload is the sender's name and then the notices, one a line.
  void Announce(std::span<const std::string> notices) override {
    for (auto next = notices.begin(); next != notices.end();) {
      std::string payload = process;
      // The size is tested before a notice is added: at 6990 bytes one of 200 still goes in,
      // giving 7191, and the next starts a new payload.
      for (; next != notices.end() && payload.size() < kPayloadBytes; ++next) payload += '\n' + *next;
      // Inside a transaction, PostgreSQL delivers this at the commit and drops it on a rollback.
      connection.Run("notify", {payload});
    }
  }

  void Watch(Watcher watcher) override {
    // Connected on the caller's thread, so a failure is thrown from Watch, and listening has begun
    // when it returns.
    watching = std::jthread([this, watcher, first = ConnectForNotices(address)](std::stop_token stop) mutable {
      std::optional<PostgresConnection> listening = std::move(first);
      while (!stop.stop_requested()) Listen(listening, watcher);
    });
  }

 private:
  std::vector<Entry> Run(Table table, const Query& query, std::initializer_list<PostgresConnection::Parameter> values) {
    const auto result = connection.Run(std::string(kTableNames[static_cast<std::size_t>(table)]) + query.name, values);
    std::vector<Entry> rows;
    for (int row = 0; row < PQntuples(result.get()); ++row) {
      const auto cell = [&](int column) {
        return std::string(PQgetvalue(result.get(), row, column), PQgetlength(result.get(), row, column));
      };
      // A NULL number gives an empty cell, which is no number, so the value is then taken from the
      // bytes.
      const auto number = ParseInt64(cell(1));
      rows.push_back({cell(0), number ? Value(*number) : Value(cell(2))});
    }
    return rows;
  }

  void Listen(std::optional<PostgresConnection>& listening, const Watcher& watcher) {
    try {
      if (!listening) {
        listening = ConnectForNotices(address);
        noticeLog.Write(LogLevel::info, "back", "Hears the other servers through the database again");
        // Notices sent while nothing listened do not come later, so the watcher is told of the gap
        // with an empty value.
        watcher(std::nullopt);
      }
      for (const std::string& payload : listening->AwaitNotifications(kWatchMilliseconds)) {
        const auto lines = Split(payload, '\n');
        // A process hears its own payloads too, as it listens on the channel that it sends to.
        if (lines.front() == process) continue;
        for (const std::string& notice : std::span(lines).subspan(1)) watcher(notice);
      }
    } catch (const StoreError& error) {
      // Holds a connection only if that was lost just now, so failed attempts to reconnect write
      // no line.
      if (listening) {
        noticeLog.Write(LogLevel::warning, "lost",
                        fmt::format("Cannot hear the other servers through the database: {}", error.what()));
      }
      listening.reset();
      std::this_thread::sleep_for(std::chrono::milliseconds(kWatchMilliseconds));
    }
  }

  const std::string address;
  const std::string process = RandomHex(8);
  // A database whose sessions are ended again and again would otherwise fill the log. The outage itself is the
  // service's to tell.
  RepeatedLog noticeLog{kNoticeLogInterval};
  PostgresConnection connection;
  // Last, so that it is destroyed first: that stops and joins the thread while the members it uses
  // still exist.
  std::jthread watching;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& address) {
  return std::make_unique<PostgresStore>(address);
}

}  // namespace pg::backend
