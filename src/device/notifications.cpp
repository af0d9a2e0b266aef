/*
 * Keeps a list of pending requests and its JSON file in step, and moves requests to `delivered` as
 * they fall due. TakeDue makes that move both for the constructor, which shows nothing, and for
 * Update, which calls the presenter. Schedule, Cancel and TakeDue write the whole file when they
 * change the list; `delivered` lives in memory only.
 */
#include "device/notifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/data_node.h"
#include "base/files.h"
#include "base/log.h"

namespace pg::device {
namespace {

NotificationRequest ReadRequest(const DataNode& saved) {
  NotificationRequest request{.id = saved["id"].Text(),
                              .due = FromUnixMilliseconds(saved["due"].Int64()),
                              .content = {.title = saved["title"].Text(),
                                          .subtitle = saved["subtitle"].Text(),
                                          .body = saved["body"].Text(),
                                          .categoryId = saved["category"].Text(),
                                          .largeIcon = saved["icon"].Text()}};
  for (const auto& [key, value] : saved["userInfo"].Fields()) {
    auto& info = request.content.userInfo[key];
    // The JSON type picks the alternative of the variant, so what ToJson wrote comes back as the
    // same type: "5" as text, 5 as an int.
    if (value.IsText()) {
      info = value.Text();
    } else if (value.IsNumber()) {
      info = value.Int();
    } else {
      info = value.Bool();
    }
  }
  return request;
}

nlohmann::json ToJson(const NotificationRequest& request) {
  const NotificationContent& content = request.content;
  nlohmann::json saved{{"id", request.id},         {"due", ToUnixMilliseconds(request.due)},
                       {"title", content.title},   {"subtitle", content.subtitle},
                       {"body", content.body},     {"category", content.categoryId},
                       {"icon", content.largeIcon}};
  for (const auto& info : content.userInfo) {
    // The first entry creates the object, so a request without user info has no "userInfo" key at
    // all.
    std::visit([&](const auto& value) { saved["userInfo"][info.first] = value; }, info.second);
  }
  return saved;
}

}  // namespace

Notifications::Notifications(std::filesystem::path file, DateTime now, NotificationPresenter present)
    : file(std::move(file)), present(std::move(present)) {
  Load();
  // What fell due before the start skips the presenter. This has to follow Load, which fills the
  // list.
  delivered = TakeDue(now);
}

std::string Notifications::Schedule(DateTime due, NotificationContent content) {
  // The counter is saved with the list, so after a restart a new id does not repeat that of a
  // request already cancelled or delivered.
  pending.push_back({std::to_string(nextId++), due, std::move(content)});
  Save();
  return pending.back().id;
}

void Notifications::Cancel(const std::string& id) {
  // An unknown id changes nothing and writes nothing.
  if (std::erase_if(pending, [&](const NotificationRequest& request) { return request.id == id; }) > 0) Save();
}

void Notifications::Update(DateTime now) {
  // Walks a list of its own, already taken out of `pending` and saved, so the presenter may call
  // Schedule or Cancel.
  for (const NotificationRequest& request : TakeDue(now)) {
    delivered.push_back(request);
    if (present) present(request.content);
  }
}

std::vector<NotificationRequest> Notifications::TakeDue(DateTime now) {
  // A request due exactly now counts. Those taken keep the order in which they were scheduled, not
  // that of their times.
  const auto isDue = [now](const NotificationRequest& request) { return request.due <= now; };
  std::vector<NotificationRequest> due;
  std::ranges::copy_if(pending, std::back_inserter(due), isDue);
  if (std::erase_if(pending, isDue) > 0) Save();
  return due;
}

void Notifications::Load() {
  const auto text = ReadFile(file);
  if (!text) return;
  try {
    const DataNode saved = DataNode::Parse(*text, file.filename());
    nextId = saved["nextId"].Int();
    // A request that throws ends the loading; the counter and the requests before it are kept.
    for (const DataNode& request : saved["pending"].Items()) pending.push_back(ReadRequest(request));
  } catch (const DataError& error) {
    LogWarning("{}", error.what());
  }
}

void Notifications::Save() const {
  nlohmann::json saved{{"nextId", nextId}};
  for (const NotificationRequest& request : pending) saved["pending"].push_back(ToJson(request));
  // By default dump throws on text that is not valid UTF-8; `replace` writes a replacement
  // character instead.
  const std::string text = saved.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (const auto error = WriteFileAtomically(file, text)) LogError("Cannot save notifications: {}", error.message());
}

}  // namespace pg::device
