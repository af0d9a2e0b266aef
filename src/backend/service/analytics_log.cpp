/*
 * Stores each analytics event as one JSON text in the database and turns the stored texts back
 * into events. Add checks the name, builds the JSON, checks its size and only then writes, so a
 * refused event leaves nothing behind. Read walks the records in key order, which the key format
 * makes the order of time.
 */
#include "backend/service/analytics_log.h"

#include <nlohmann/json.hpp>

#include "backend/client/crypto.h"
#include "backend/client/names.h"
#include "backend/service/database.h"
#include "backend/service/refusal.h"
#include "base/data_node.h"

namespace pg::backend {
namespace {

const std::string kEvents = "events";

}  // namespace

AnalyticsLog::AnalyticsLog() : process(RandomHex(4)) {}

void AnalyticsLog::Add(Database& database, const std::string& userId, const Request& request) {
  Require(IsValidKey(request.target), ErrorCode::malformed, "That is no name for an event");
  nlohmann::json event{{"name", request.target}, {"user", userId}};
  for (const Entry& parameter : request.parameters) {
    std::visit([&](const auto& value) { event["parameters"][parameter.path] = value; }, parameter.value);
  }
  const std::string text = event.dump();
  Require(text.size() <= kMaxTextBytes, ErrorCode::tooLarge, "The event is too large");
  // Zero padding makes text order equal number order: 1700000000000 ms becomes "01700000000000".
  // The count separates events of the same millisecond, and `process` separates servers whose
  // counts coincide.
  const auto key = fmt::format("{}/{:014}-{:012}-{}", kEvents, ToUnixMilliseconds(database.Now()), ++count, process);
  database.store.Put(Table::analytics, key, text);
}

std::vector<AnalyticsEvent> AnalyticsLog::Read(Database& database) {
  std::vector<AnalyticsEvent> events;
  for (const Entry& entry : database.store.Below(Table::analytics, kEvents)) {
    const DataNode event = DataNode::Parse(ToText(entry.value), entry.path);
    auto& parameters = events.emplace_back(event["name"].Text(), event["user"].Text()).parameters;
    for (const auto& [key, value] : event["parameters"].Fields()) {
      // Any parameter that is not text is read as a 64-bit integer.
      parameters[key] = value.IsText() ? Value(value.Text()) : Value(value.Int64());
    }
  }
  return events;
}

}  // namespace pg::backend
