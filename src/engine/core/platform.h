#pragma once

#include <functional>
#include <string>

namespace pg {

// What the game asks of the machine that it runs on. Whoever assembles the game fills it in.
struct Platform {
  std::string appVersion = "1.0.0";
  std::function<bool()> isNetworkReachable = [] { return true; };
  std::function<void(const std::string& address)> openAddress = [](const std::string&) {};
  std::function<void(bool)> keepScreenAwake = [](bool) {};

  // The main loop ends after the frame in which this is set.
  bool quitRequested = false;
};

}  // namespace pg
