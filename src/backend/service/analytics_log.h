#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/client/snapshot.h"
#include "backend/client/transport.h"

namespace pg::backend {

class Database;

struct AnalyticsEvent {
  std::string name;
  std::string userId;  // Empty before a sign-in.
  std::map<std::string, Value> parameters;
};

// Keeps each event as JSON in the table `analytics`, under a key that starts with its time.
class AnalyticsLog {
 public:
  AnalyticsLog();

  // Throws Refusal.
  void Add(Database& database, const std::string& userId, const Request& request);
  // Oldest first.
  static std::vector<AnalyticsEvent> Read(Database& database);

 private:
  std::string process;  // Keeps the keys of several servers apart.
  std::int64_t count = 0;
};

}  // namespace pg::backend
