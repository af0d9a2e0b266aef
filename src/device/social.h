#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace pg::backend {
class Client;
}

namespace pg::device {

// The events meant for a social network. There is none, so they go to the game's own analytics.
class Social {
 public:
  explicit Social(backend::Client& client) : client(client) {}

  bool IsInitialized() const { return initialized; }
  // Calls back from the next Update.
  void Initialize(std::function<void()> done) { waiting.push_back(std::move(done)); }

  void ActivateApp();                                // "social_activate_app"
  void TutorialCompleted(std::string_view success);  // "social_tutorial_completed"

  void Update();

 private:
  backend::Client& client;
  bool initialized = false;
  std::vector<std::function<void()>> waiting;
};

}  // namespace pg::device
