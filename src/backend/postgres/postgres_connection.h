#pragma once

#include <libpq-fe.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pg::backend {

// One blocking connection. Every failure is a StoreError, whose message never holds the address.
class PostgresConnection {
 public:
  // Sent as raw bytes, which suits text and bytea; nothing is NULL.
  using Parameter = std::optional<std::string_view>;
  using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

  explicit PostgresConnection(const std::string& address);

  bool IsLost() const { return PQstatus(connection.get()) != CONNECTION_OK; }

  // Several statements, without parameters.
  Result Execute(const std::string& sql);
  void Prepare(const std::string& name, const std::string& sql);
  Result Run(const std::string& name, std::initializer_list<Parameter> parameters);

  // The payloads of the notifications that arrive within `milliseconds`.
  std::vector<std::string> AwaitNotifications(int milliseconds);

 private:
  Result Check(PGresult* result) const;
  [[noreturn]] void Fail() const;

  std::unique_ptr<PGconn, decltype(&PQfinish)> connection{nullptr, PQfinish};
};

}  // namespace pg::backend
