#pragma once

#include <optional>
#include <string>

#include "backend/service/accounts.h"
#include "backend/service/analytics_log.h"
#include "backend/service/audience.h"
#include "backend/service/course_list.h"
#include "backend/service/house_moves.h"
#include "backend/service/live_data.h"
#include "backend/service/rate_limiter.h"
#include "backend/service/service_options.h"
#include "backend/service/sign_ins.h"

namespace pg::backend {

// What outlives a request.
struct ServiceState {
  ServiceOptions options;
  LiveData liveData;
  CourseList courses;
  Audience audience;
  SignIns signIns;
  RateLimiter limiter;
  AnalyticsLog analytics;
  HouseMoves house;
};

// Thrown by a request that needs its password hashed, which takes too long for the service's thread. The request is
// run again from its start with the result, so all its checks hold at the moment of its writes.
struct PasswordWork {
  std::string storedHash;  // To check the password against; empty to make a new hash.

  // The hash that belongs to the password; empty if that is not `storedHash`.
  std::string Run(const std::string& password, PasswordCost cost) const;
};

// Answers one request.
class Handler {
 public:
  Handler(ServiceState& state, Database& database, Session& session, const Request& request,
          std::optional<std::string> passwordHash, const Audience::Tell& tell);

  // Throws Refusal, PasswordWork or StoreError.
  Delivery Run();

 private:
  Packet Hello();
  Packet SignIn(const std::string& account);
  Packet DescribeOwn();
  Packet CreateAccount();
  Packet SignInWithEmail();
  Packet SignInWithPlatform();
  Packet LinkEmail();
  Packet LinkPlatform();
  Packet SetDisplayName();
  void SendPasswordReset();
  void CompletePasswordReset();

  void Listen();
  Packet GetFile();
  Packet Call();
  void LogEvent();

  const std::string& RequireUser() const;
  std::int64_t ListenerId() const;
  // Checks the request's e-mail address and password, and gives the password's hash.
  std::string RequireNewCredential();
  std::string RequireNewHash() const;
  // Counts a change to the tree or the files against the account.
  void LimitWrites();
  // Counts what one player sends into another's inbox against the two of them.
  void LimitSending();
  // Counts an attempt against the network address and, unless it is empty, against `subject`.
  void Attempt(const std::string& subject);

  ServiceState& state;
  Database& database;
  Accounts accounts;
  Session& session;
  const Request& request;
  std::optional<std::string> passwordHash;
  const Audience::Tell& tell;
  std::string userId;
};

}  // namespace pg::backend
