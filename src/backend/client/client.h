#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/client/account.h"
#include "backend/client/signal.h"
#include "backend/client/snapshot.h"
#include "backend/client/task.h"

namespace pg::backend {

class Transport;

struct ChildEvent {
  Snapshot snapshot;           // The child as it is now; a removed child as it was.
  std::optional<Error> error;  // The service refused the listener, which has ended.
};
using ChildHandler = std::function<void(const ChildEvent&)>;

// Any may be left empty. An error goes to `added`.
struct ChildHandlers {
  ChildHandler added;
  ChildHandler changed;
  ChildHandler removed;
};

struct PushMessage {
  std::string from;
  std::map<std::string, std::string> data;
};

using EventParameters = std::map<std::string, Value>;

struct ClientOptions {
  // Remembers the sign-in and the push token; only its owner can read it. Empty: nothing is remembered.
  std::filesystem::path stateFile;
  // While this gives false the client behaves as if its connection were lost.
  std::function<bool()> networkUp = [] { return true; };
  // Makes Pump wait for the answers to everything sent before it, so that a test runs the same way every time.
  bool lockstep = false;
};

// The game's side of the backend. No call waits, and all tasks and handlers complete and run inside Pump. Tasks
// complete in the order of their requests; offline or unanswered, they fail. A request acts as the account that is
// current when it is made. Paths come from paths.h.
class Client {
 public:
  explicit Client(std::unique_ptr<Transport> transport, ClientOptions options = {});
  // Gives the requests that are still under way a moment to arrive.
  ~Client();

  // Once a frame: raises the events that have arrived, then completes tasks. `elapsed` is real time in seconds.
  void Pump(float elapsed);
  bool IsReachable() const;
  bool HasPendingTasks() const;

  // Fails only when the backend cannot work at all on this device; being offline is not that.
  Task<> CheckDependencies();

  // Accounts.
  AccountRef CurrentUser() const;
  // Runs once in the next Pump, then at each change of account, before the task that caused the change completes.
  // A refresh, link or rename is no change.
  Subscription OnAuthStateChanged(std::function<void()> handler);
  Task<AccountRef> SignInAsGuest();
  Task<AccountRef> CreateAccount(const EmailCredential& credential);
  // A platform credential that is new to the service creates its account.
  Task<AccountRef> SignIn(const Credential& credential);
  // CurrentUser is none at once; the event follows in the next Pump.
  void SignOut();
  Task<> SendPasswordReset(std::string_view email);
  // These act on the current account.
  Task<AccountRef> Link(const Credential& credential);
  Task<> SetDisplayName(std::string_view name);
  Task<> RefreshToken();
  // Frees the account's names, erases its records and signs out.
  Task<> DeleteAccount();

  // The tree.
  Task<Snapshot> Get(std::string_view path, Order order = Order::byKey);
  Task<> Set(std::string_view path, Value value);
  Task<> Remove(std::string_view path);
  // Reports the existing children as added, in one Pump, then every change, also those missed while offline.
  // It ends silently when the account changes.
  Subscription Listen(std::string_view path, ChildHandlers handlers);

  // File storage. `file` is a path on this device, with or without "file://" in front.
  Task<> PutFile(std::string_view path, const std::filesystem::path& file);
  // Makes the folders that `file` needs. A failed download leaves it untouched.
  Task<> GetFile(std::string_view path, const std::filesystem::path& file);
  Task<> DeleteFile(std::string_view path);

  // Calls a server function; see records.h.
  Task<std::string> Call(std::string_view function, std::string_view argument);

  // Push messages reach this device while it is connected and its token is stored for the account.
  Task<std::string> GetPushToken();
  // Runs once, in the next Pump: a device's token never changes.
  Subscription OnPushToken(std::function<void(const std::string&)> handler);
  Subscription OnPushMessage(std::function<void(const PushMessage&)> handler);

  // Analytics. Needs no sign-in; an event that cannot be delivered is dropped.
  void LogEvent(std::string_view name, const EventParameters& parameters = {});

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace pg::backend
