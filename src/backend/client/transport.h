#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/account.h"
#include "backend/client/error.h"
#include "backend/client/snapshot.h"

namespace pg::backend {

// Each comment says what the request carries. The numbers cross the wire: add new operations at the end.
enum class Operation {
  hello,  // secret: the device's push token. Answers with the account, if the token is still good.
  signInAsGuest,
  createAccount,       // target: e-mail address; secret: password
  signInWithEmail,     // as createAccount
  signInWithPlatform,  // secret: one-time code
  linkEmail,           // as createAccount
  linkPlatform,        // as signInWithPlatform
  setDisplayName,      // target: name
  refreshToken,
  deleteAccount,
  signOut,
  sendPasswordReset,      // target: e-mail address
  completePasswordReset,  // value: the mail's token; secret: new password
  get,                    // target: path
  set,                    // target: path; value
  remove,                 // target: path
  listen,                 // target: path; value: a number that names the listener
  stopListening,          // value: that number
  putFile,                // target: path; bytes
  getFile,                // target: path
  deleteFile,             // target: path
  call,                   // target: function; secret: argument
  logEvent,               // target: name; parameters
};
inline constexpr Operation kLastOperation = Operation::logEvent;

// Whether it works on the tree or on a file.
bool TargetsPath(Operation operation);

struct Request {
  std::int64_t id = 0;
  Operation operation = Operation::hello;
  std::string token;  // Proves who asks; empty for nobody.
  std::string target;
  Value value;
  std::string secret;
  std::string bytes;
  std::vector<Entry> parameters;
};

inline constexpr std::size_t kMaxTextBytes = 4096;
inline constexpr std::size_t kMaxFileBytes = 4 << 20;

// What is wrong with the form or size of a request, whoever sends it.
std::optional<Error> CheckForm(const Request& request);

// What comes back from the service.
struct Packet {
  enum class Kind {
    reply,     // To the request `id`.
    children,  // For the listener `id`: `entries` now make up its child `text`, or all children if that is empty.
    push,      // From `text`, with the data `entries`.
    resync,    // The service has forgotten this device's listeners, or may have missed changes.
  };

  Kind kind = Kind::reply;
  std::int64_t id = 0;
  std::optional<Error> error;
  std::vector<Entry> entries;
  std::string text;  // In a reply: a new token, or a function's result.
  std::string bytes;
  std::optional<Account> account;
};

// Carries requests to a service and packets back, in order. It answers a request that it cannot deliver, or whose
// answer it has lost, with an error of its own. Only one thread calls it.
class Transport {
 public:
  virtual ~Transport() = default;

  virtual void Send(Request request) = 0;
  // What has arrived since the last call. Never waits.
  virtual std::vector<Packet> Receive() = 0;
  // Waits until everything sent so far has been answered.
  virtual void Flush(std::chrono::milliseconds limit) = 0;
  virtual bool IsConnected() const = 0;
};

}  // namespace pg::backend
