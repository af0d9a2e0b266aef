/*
 * Passes social events to the client's analytics and answers waiting Initialize calls from Update.
 */
#include "device/social.h"

#include <utility>

#include "backend/client/analytics.h"
#include "backend/client/client.h"

namespace pg::device {

void Social::ActivateApp() { client.LogEvent("social_activate_app"); }

void Social::TutorialCompleted(std::string_view success) {
  client.LogEvent("social_tutorial_completed", {{backend::analytics::kSuccess, std::string(success)}});
}

void Social::Update() {
  // Set before the callbacks run, so that they already see IsInitialized as true.
  initialized = initialized || !waiting.empty();
  // The list is emptied first: an Initialize from within a callback waits for the next Update.
  for (const auto& done : std::exchange(waiting, {})) done();
}

}  // namespace pg::device
