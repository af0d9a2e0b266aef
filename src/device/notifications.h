#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "base/clock.h"

namespace pg::device {

struct NotificationContent {
  std::string title;
  std::string subtitle;
  std::string body;
  std::map<std::string, std::variant<std::string, int, bool>> userInfo;
  std::string categoryId;
  std::string largeIcon;
  bool operator==(const NotificationContent&) const = default;
};

struct NotificationRequest {
  std::string id;
  DateTime due;
  NotificationContent content;
};

using NotificationPresenter = std::function<void(const NotificationContent&)>;

// Hands a notification to the desktop's notification service, if there is one.
void ShowOnDesktop(const NotificationContent& content);

// Reminders that survive a restart. A desktop cannot wake the game, so only those that fall due while it runs are
// shown; the rest count as delivered when it next starts.
class Notifications {
 public:
  Notifications(std::filesystem::path file, DateTime now, NotificationPresenter present);

  // Gives the request's id. One whose time has passed is shown at the next Update.
  std::string Schedule(DateTime due, NotificationContent content);
  // A copy, so that the caller may cancel while it walks the list.
  std::vector<NotificationRequest> Pending() const { return pending; }
  void Cancel(const std::string& id);

  const std::vector<NotificationRequest>& Delivered() const { return delivered; }
  void ClearDelivered() { delivered.clear(); }

  void Update(DateTime now);

 private:
  std::vector<NotificationRequest> TakeDue(DateTime now);
  void Load();
  void Save() const;

  std::filesystem::path file;
  NotificationPresenter present;
  std::vector<NotificationRequest> pending;
  std::vector<NotificationRequest> delivered;
  int nextId = 1;
};

}  // namespace pg::device
