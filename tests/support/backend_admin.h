#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/client/names.h"
#include "backend/service/analytics_log.h"
#include "backend/service/database.h"
#include "backend/service/service.h"

namespace pg::backend {

// Looks into a service and sets it up, past the access rules. Each call waits for what was sent before it.
class BackendAdmin {
 public:
  explicit BackendAdmin(std::shared_ptr<Service> service) : service(std::move(service)) {}

  Snapshot Read(const std::string& path, Order order = Order::byKey) const {
    std::vector<Entry> entries;
    Run([&](Database& database) { entries = database.Read(path); });
    return Snapshot(std::string(SplitPath(path).back()), entries, order);
  }
  void Set(const std::string& path, const Value& value) const {
    Run([&](Database& database) { database.Set(path, value); });
  }
  void Remove(const std::string& path) const {
    Run([&](Database& database) { database.Remove(path); });
  }

  std::optional<std::string> File(const std::string& path) const {
    std::optional<std::string> bytes;
    Run([&](Database& database) { bytes = database.File(path); });
    return bytes;
  }
  void PutFile(const std::string& path, const std::string& bytes) const {
    Run([&](Database& database) { database.PutFile(path, bytes); });
  }
  void DeleteFile(const std::string& path) const {
    Run([&](Database& database) { database.DeleteFile(path); });
  }

  // How many of the service's own records lie below `key`.
  std::size_t CountRecords(const std::string& key) const {
    std::size_t count = 0;
    Run([&](Database& database) { count = database.RecordsBelow(key).size(); });
    return count;
  }

  // Oldest first; all of them, or those with one name.
  std::vector<AnalyticsEvent> Events(std::string_view name = {}) const {
    std::vector<AnalyticsEvent> events;
    Run([&](Database& database) { events = AnalyticsLog::Read(database); });
    std::erase_if(events, [&](const AnalyticsEvent& event) { return !name.empty() && event.name != name; });
    return events;
  }

 private:
  void Run(const std::function<void(Database&)>& work) const {
    if (const auto failure = service->Administer(work)) throw std::runtime_error(failure->message);
  }

  std::shared_ptr<Service> service;
};

}  // namespace pg::backend
