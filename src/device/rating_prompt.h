#pragma once

namespace pg::backend {
class Client;
}

namespace pg::device {

// Asks for one to five stars. There is no store to send them to, so the answer is an analytics event. The interface
// draws the prompt while IsOpen and ends it with Rate or Dismiss.
class RatingPrompt {
 public:
  static constexpr int kMaxStars = 5;

  explicit RatingPrompt(backend::Client& client) : client(client) {}

  void Request() { open = true; }

  bool IsOpen() const { return open; }
  void Rate(int stars);
  void Dismiss() { open = false; }

 private:
  backend::Client& client;
  bool open = false;
};

}  // namespace pg::device
