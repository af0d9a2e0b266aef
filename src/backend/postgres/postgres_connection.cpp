/*
 * Runs SQL over libpq and turns a failed call into a StoreError. Execute, Prepare and Run hand
 * their raw result to Check, which owns it from then on and calls Fail on a bad status.
 * AwaitNotifications waits on the socket itself and then collects what has come in. A statement
 * has to be prepared under its name on this connection before Run can use it.
 */
#include "backend/postgres/postgres_connection.h"

#include <poll.h>

#include "backend/service/store.h"

namespace pg::backend {

PostgresConnection::PostgresConnection(const std::string& address) {
  // The library's own complaint about an address would quote it, password and all.
  PQconninfoOption* parsed = PQconninfoParse(address.c_str(), nullptr);
  if (!parsed) throw StoreError("The PostgreSQL address does not parse");
  PQconninfoFree(parsed);

  // Defaults by which a database that has gone silent is noticed; the address comes last and may override them.
  const char* keys[] = {"connect_timeout", "tcp_user_timeout", "keepalives_idle", "client_encoding", "dbname", nullptr};
  const char* values[] = {"5", "10000", "10", "UTF8", address.c_str(), nullptr};
  // The address stands as dbname, which libpq expands as a whole connection string. A failed
  // attempt still leaves an object, from which Fail reads the message.
  connection.reset(PQconnectdbParams(keys, values, /*expand_dbname*/ 1));
  if (IsLost()) Fail();
  PQsetNoticeProcessor(
      connection.get(), [](void*, const char*) {}, nullptr);
}

PostgresConnection::Result PostgresConnection::Execute(const std::string& sql) {
  return Check(PQexec(connection.get(), sql.c_str()));
}

void PostgresConnection::Prepare(const std::string& name, const std::string& sql) {
  Check(PQprepare(connection.get(), name.c_str(), sql.c_str(), 0, nullptr));
}

PostgresConnection::Result PostgresConnection::Run(const std::string& name,
                                                   std::initializer_list<Parameter> parameters) {
  constexpr int kBinary = 1;
  std::vector<const char*> values;
  std::vector<int> lengths;
  for (const Parameter& parameter : parameters) {
    // nullptr is sent as SQL NULL, while an empty string stays a value.
    values.push_back(parameter ? parameter->data() : nullptr);
    lengths.push_back(parameter ? static_cast<int>(parameter->size()) : 0);
  }
  const std::vector<int> formats(values.size(), kBinary);
  return Check(PQexecPrepared(connection.get(), name.c_str(), static_cast<int>(values.size()), values.data(),
                              lengths.data(), formats.data(), kBinary));
}

std::vector<std::string> PostgresConnection::AwaitNotifications(int milliseconds) {
  pollfd socket{.fd = PQsocket(connection.get()), .events = POLLIN};
  // The result is not needed: after a timeout PQconsumeInput finds nothing new, and on a lost
  // connection it fails.
  poll(&socket, 1, milliseconds);
  if (!PQconsumeInput(connection.get())) Fail();
  std::vector<std::string> payloads;
  while (PGnotify* notification = PQnotifies(connection.get())) {
    payloads.emplace_back(notification->extra);
    PQfreemem(notification);
  }
  return payloads;
}

PostgresConnection::Result PostgresConnection::Check(PGresult* raw) const {
  // Owned before the status is checked, so that a throw from Fail frees it too.
  Result result(raw, PQclear);
  const ExecStatusType status = PQresultStatus(raw);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail();
  return result;
}

void PostgresConnection::Fail() const {
  // The lines after the first may quote a row.
  const std::string message = PQerrorMessage(connection.get());
  throw StoreError(message.substr(0, message.find('\n')));
}

}  // namespace pg::backend
