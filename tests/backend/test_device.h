/*
 * Lets a test use the asynchronous client as if its calls blocked. A call on the client gives a
 * task, and waiting on that task pumps the client until it completes, after which the outcome is
 * compared or the result handed back. Listeners work the same way: their events gather in one
 * shared list while the client is pumped, and are taken from there in batches.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/client.h"
#include "backend/client/paths.h"
#include "backend/client/transport.h"
#include "base/files.h"
#include "hosting/child_process.h"

namespace pg::backend {

using Outcome = std::optional<ErrorCode>;
// Holds no value, so an Outcome tests true when it carries an error.
inline const Outcome kSuccess;

// A client with the patience to wait for its answers.
class TestDevice {
 public:
  // The lambda keeps `this`, so a device must stay where it was built; a deque that only grows at
  // its end allows that.
  explicit TestDevice(std::unique_ptr<Transport> transport, std::filesystem::path stateFile = {})
      : client(std::move(transport), {.stateFile = std::move(stateFile), .networkUp = [this] { return online; }}) {}

  // No time passes for the client, so nothing times out on a slow machine.
  void PumpUntil(const std::function<bool()>& condition) {
    const auto pumped = [&] {
      client.Pump(0);
      return condition();
    };
    if (!hosting::Eventually(pumped)) throw std::runtime_error("Waited in vain");
  }

  template <class T>
  Outcome Try(const Task<T>& task) {
    PumpUntil([&] { return task.IsCompleted(); });
    return task.IsFaulted() ? Outcome(task.Fault().code) : kSuccess;
  }

  template <class T>
  T Await(const Task<T>& task) {
    // True here means failure, so Result() is read only from a task that has not faulted.
    if (Try(task)) throw std::runtime_error(task.Fault().message);
    return task.Result();
  }

  // Becomes a guest who holds `name`.
  void Register(const std::string& name) {
    Await(client.SignInAsGuest());
    Set(paths::Username(name), Id());
    Set(paths::UserName(Id()), name);
  }

  // Needs a signed-in user, since the pointer is followed unchecked.
  std::string Id() const { return client.CurrentUser()->UserId; }
  void Set(const std::string& path, const Value& value) { Await(client.Set(path, value)); }
  Snapshot Get(const std::string& path, Order order = Order::byKey) { return Await(client.Get(path, order)); }

  // Writes each event into `heard` as "+key=value", "~key=value", "-key=value" or "error".
  Subscription Listen(const std::string& path) {
    const auto note = [this](char sign) {
      return [this, sign](const ChildEvent& event) {
        heard.push_back(event.error ? "error" : sign + event.snapshot.Key() + '=' + event.snapshot.Text());
      };
    };
    return client.Listen(path, {note('+'), note('~'), note('-')});
  }

  std::vector<std::string> Hear(std::size_t count) {
    PumpUntil([&] { return heard.size() >= count; });
    // Hands over everything heard, which may be more than `count`, and leaves the list empty for
    // the next call.
    return std::exchange(heard, {});
  }

  // Tests may flip this at any time; the client reads it through networkUp.
  bool online = true;
  std::vector<std::string> heard;
  Client client;
};

using Texts = std::vector<std::string>;

inline Texts KeysOf(const Snapshot& node) {
  Texts keys;
  for (const Snapshot& child : node.Children()) keys.push_back(child.Key());
  return keys;
}

inline void WriteTestFile(const std::filesystem::path& file, std::string_view bytes) {
  // A failed assertion leaves only this function, so the calling test runs on.
  ASSERT_FALSE(WriteFileAtomically(file, bytes, {.durable = false}));
}

// The token in the text of a reset mail.
inline std::string TokenIn(const std::string& mail) {
  const std::size_t start = mail.find("token") + std::string_view("token=").size();
  // For "token=abc\n" at the start of the mail, `start` is 6 and the newline is at 9, which gives
  // "abc".
  return mail.substr(start, mail.find('\n', start) - start);
}

// Past a client, which would not send everything.
inline Outcome SendRaw(Transport& transport, Request request) {
  transport.Send(std::move(request));
  std::vector<Packet> packets;
  // The assignment keeps the batch that ended the wait, and only its first packet decides the
  // outcome.
  if (!hosting::Eventually([&] { return !(packets = transport.Receive()).empty(); })) return ErrorCode::timedOut;
  return packets.front().error ? Outcome(packets.front().error->code) : kSuccess;
}

}  // namespace pg::backend
