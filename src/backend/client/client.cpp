/*
 * Turns the client's calls into requests on an Exchange, and what comes back into finished tasks,
 * account changes and listener events. Send and Tell stamp each request with the current token,
 * and replies to Send pass through FollowAccount, which keeps the signed-in account in step with
 * the service. Pump drives all of this and has to be called regularly: it announces account
 * changes, takes in packets, tends the listeners and finishes answered tasks.
 */
#include "backend/client/client.h"

#include "backend/client/child_listener.h"
#include "backend/client/exchange.h"
#include "backend/client/names.h"
#include "backend/client/sign_in_state.h"
#include "base/files.h"

namespace pg::backend {
namespace {

constexpr std::chrono::seconds kQuitFlush{3};
constexpr std::chrono::minutes kLockstepFlush{2};
constexpr float kListenRetrySeconds = 2;

// Errors that say nothing against the request itself, so the same request may succeed later.
bool IsPassing(const Error& error) {
  return error.code == ErrorCode::offline || error.code == ErrorCode::timedOut || error.code == ErrorCode::unavailable;
}

std::filesystem::path LocalPath(const std::filesystem::path& file) {
  constexpr std::string_view kScheme = "file://";
  return file.native().starts_with(kScheme) ? std::filesystem::path(file.native().substr(kScheme.size())) : file;
}

// An email address travels as the target and its password as the secret. A platform credential has
// no target, only its code as the secret.
Request WithCredential(const Credential& credential, Operation forEmail, Operation forPlatform) {
  if (const auto* email = std::get_if<EmailCredential>(&credential)) {
    return {.operation = forEmail, .target = email->email, .secret = email->password};
  }
  return {.operation = forPlatform, .secret = std::get<PlatformCredential>(credential).serverAuthCode};
}

Exchange::Handler Completing(Task<> task) {
  return [task](const Packet& reply) { reply.error ? task.Fail(*reply.error) : task.Succeed(); };
}

}  // namespace

struct Client::State {
  State(std::unique_ptr<Transport> transport, ClientOptions options)
      : exchange(std::move(transport), std::move(options.networkUp)),
        signIn(std::move(options.stateFile)),
        announced(signIn.Current()),
        lockstep(options.lockstep) {}

  void Send(Request request, Exchange::Handler finished) {
    request.token = signIn.Token();
    // The token is copied before the request is moved away, because another one may be current by
    // the time the reply comes.
    auto arrived = [this, operation = request.operation, token = request.token](const Packet& reply) {
      FollowAccount(operation, token, reply);
    };
    exchange.Send(std::move(request), std::move(finished), std::move(arrived));
  }

  Task<> Ask(Request request) {
    const Task<> task;
    Send(std::move(request), Completing(task));
    return task;
  }

  template <class T>
  Task<T> Ask(Request request, std::function<T(const Packet&)> read) {
    const Task<T> task;
    Send(std::move(request), [task, read = std::move(read)](const Packet& reply) {
      reply.error ? task.Fail(*reply.error) : task.Succeed(read(reply));
    });
    return task;
  }

  Task<AccountRef> AskForAccount(Request request) {
    return Ask<AccountRef>(std::move(request), [this](const Packet& reply) {
      // Looks the account up rather than building one from the reply, so that callers get the
      // shared object. FollowAccount must have taken in the reply before this runs.
      return signIn.Find(reply.account.value_or(Account{}).UserId);
    });
  }

  void Tell(Request request) {
    request.token = signIn.Token();
    exchange.SendAndForget(std::move(request));
  }

  Request Hello() const { return {.operation = Operation::hello, .secret = signIn.PushToken()}; }

  // Any reply may show that the account has changed, or that the token sent with the request is worth nothing now.
  void FollowAccount(Operation operation, const std::string& tokenSent, const Packet& reply) {
    // A good reply to hello ends the token only if it names no account, since the branches for a
    // named account come first below.
    const bool tokenEnded = reply.error ? reply.error->code == ErrorCode::notSignedIn
                                        : operation == Operation::hello || operation == Operation::deleteAccount;
    if (reply.account && !reply.text.empty()) {
      // Has to come before SignIn, while Tell still stamps requests with the old token.
      SignOutAtService();
      signIn.SignIn(*reply.account, reply.text);
      // Marks every listener, but those of another account are cancelled by AnnounceAccount below
      // and so are not requested again.
      RequestListenersAgain();
    } else if (reply.account) {
      signIn.Update(*reply.account);
    } else if (tokenEnded && tokenSent == signIn.Token()) {
      signIn.SignOut();
    }
    AnnounceAccount();
  }

  void SignOutAtService() {
    if (signIn.Current()) Tell({.operation = Operation::signOut});
  }

  void AnnounceAccount() {
    if (announced == signIn.Current()) return;
    announced = signIn.Current();
    // Done before the signal is raised, so that listeners of the former account are silent by the
    // time subscribers hear of the change.
    EndListenersOfOtherAccounts();
    authStateChanged.Raise();
  }

  // Cancels without erasing, because a listener's own handler may get here through SignOut while
  // that listener is still in use. TendListeners erases it later.
  void EndListenersOfOtherAccounts() {
    for (auto& [id, listener] : listeners) {
      if (listener.account != signIn.Current()) listener.Cancel();
    }
  }

  void RequestListenersAgain() {
    for (auto& [id, listener] : listeners) listener.needsRequest = true;
    // Counts the wait as over, so that the next TendListeners sends the requests at once.
    sinceListenRetry = kListenRetrySeconds;
  }

  void RequestListener(std::int64_t id, ChildListener& listener) {
    // Cleared before sending, so that one request is under way at a time; a passing failure sets
    // it again for the next retry.
    listener.needsRequest = false;
    Send({.operation = Operation::listen, .target = listener.Path(), .value = id}, [this, id](const Packet& reply) {
      // Found anew by its id, since the listener may have been erased while the request was under
      // way.
      const auto failed = listeners.find(id);
      if (!reply.error || failed == listeners.end()) return;
      if (IsPassing(*reply.error)) {
        failed->second.needsRequest = true;
      } else {
        failed->second.Fail(*reply.error);
      }
    });
  }

  void TendListeners(float elapsed) {
    // Cancelled listeners go first, so none of them is requested again below. This is also where
    // the service learns that a subscription has ended.
    std::erase_if(listeners, [this](const auto& entry) {
      if (entry.second.IsCancelled()) Tell({.operation = Operation::stopListening, .value = entry.first});
      return entry.second.IsCancelled();
    });
    sinceListenRetry += elapsed;
    if (sinceListenRetry < kListenRetrySeconds) return;
    sinceListenRetry = 0;
    for (auto& [id, listener] : listeners) {
      if (listener.needsRequest) RequestListener(id, listener);
    }
  }

  void OnEvent(const Packet& packet) {
    if (packet.kind == Packet::Kind::resync) {
      // The handler is empty because FollowAccount does all that this reply calls for.
      Send(Hello(), [](const Packet&) {});
      RequestListenersAgain();
    } else if (packet.kind == Packet::Kind::push) {
      PushMessage message{.from = packet.text};
      for (const Entry& entry : packet.entries) message.data[entry.path] = ToText(entry.value);
      // A packet for a listener erased in the meantime matches nothing below and is dropped.
      pushMessage.Raise(message);
    } else if (const auto listener = listeners.find(packet.id); listener != listeners.end()) {
      listener->second.Apply(packet);
    }
  }

  // Runs `handler` in the next Pump, unless the subscription has ended by then.
  Subscription Greet(std::function<void(Subscription& held)> handler) {
    // The subscription is the greeting's owner and the list holds only a weak reference, so
    // dropping the subscription before the next Pump cancels the call.
    auto greeting = std::make_shared<Greeting>(Greeting{std::move(handler)});
    greetings.push_back(greeting);
    return Subscription(std::move(greeting));
  }

  struct Greeting {
    std::function<void(Subscription& held)> handler;
    Subscription held;  // Lives as long as the greeting's own subscription.
  };

  Exchange exchange;
  SignInState signIn;
  // What subscribers were last told. It is declared after signIn because the constructor takes its
  // first value from there, so the account present at the start is not announced as a change.
  AccountRef announced;
  bool lockstep;

  std::map<std::int64_t, ChildListener> listeners;
  std::int64_t lastListenerId = 0;
  float sinceListenRetry = 0;

  std::vector<std::weak_ptr<Greeting>> greetings;
  Signal<> authStateChanged;
  Signal<const PushMessage&> pushMessage;
};

Client::Client(std::unique_ptr<Transport> transport, ClientOptions options)
    : state(std::make_unique<State>(std::move(transport), std::move(options))) {}

// Gives requests made just before the end, such as a last Set, some time to get through.
Client::~Client() { state->exchange.Flush(kQuitFlush); }

void Client::Pump(float elapsed) {
  // SignOut leaves its announcement to this call, so subscribers do not run inside SignOut itself.
  state->AnnounceAccount();
  // The list is emptied before any handler runs. Each greeting is thus called once, and one added
  // by a handler waits for the next Pump.
  for (const auto& weak : std::exchange(state->greetings, {})) {
    if (const auto greeting = weak.lock()) greeting->handler(greeting->held);
  }
  if (state->lockstep) state->exchange.Flush(kLockstepFlush);
  state->exchange.Receive(elapsed, [this](const Packet& packet) { state->OnEvent(packet); });
  state->TendListeners(elapsed);
  state->exchange.FinishAnswered();
}

bool Client::IsReachable() const { return state->exchange.IsReachable(); }

bool Client::HasPendingTasks() const { return state->exchange.IsWaiting(); }

Task<> Client::CheckDependencies() {
  const Task<> task;
  state->Send(state->Hello(), [task](const Packet& reply) {
    // Being offline or timed out counts as success, so that a lack of network does not look like a
    // broken setup.
    reply.error && !IsPassing(*reply.error) ? task.Fail(*reply.error) : task.Succeed();
  });
  return task;
}

AccountRef Client::CurrentUser() const { return state->signIn.Current(); }

Subscription Client::OnAuthStateChanged(std::function<void()> handler) {
  return state->Greet([state = state.get(), handler = std::move(handler)](Subscription& held) {
    // Subscribes before the first call, so a change that the handler itself brings about is
    // reported to it too. Storing the result in held ties it to the subscription that the caller
    // already has.
    held = state->authStateChanged.Subscribe(handler);
    handler();
  });
}

Task<AccountRef> Client::SignInAsGuest() { return state->AskForAccount({.operation = Operation::signInAsGuest}); }

Task<AccountRef> Client::CreateAccount(const EmailCredential& credential) {
  return state->AskForAccount(
      {.operation = Operation::createAccount, .target = credential.email, .secret = credential.password});
}

Task<AccountRef> Client::SignIn(const Credential& credential) {
  return state->AskForAccount(WithCredential(credential, Operation::signInWithEmail, Operation::signInWithPlatform));
}

// Takes effect locally at once, without waiting for the service. The service is told first because
// that request needs the token which the next step drops.
void Client::SignOut() {
  state->SignOutAtService();
  state->signIn.SignOut();
  state->EndListenersOfOtherAccounts();
}

Task<> Client::SendPasswordReset(std::string_view email) {
  return state->Ask({.operation = Operation::sendPasswordReset, .target = std::string(email)});
}

Task<AccountRef> Client::Link(const Credential& credential) {
  return state->AskForAccount(WithCredential(credential, Operation::linkEmail, Operation::linkPlatform));
}

Task<> Client::SetDisplayName(std::string_view name) {
  return state->Ask({.operation = Operation::setDisplayName, .target = std::string(name)});
}

Task<> Client::RefreshToken() { return state->Ask({.operation = Operation::refreshToken}); }

Task<> Client::DeleteAccount() { return state->Ask({.operation = Operation::deleteAccount}); }

Task<Snapshot> Client::Get(std::string_view path, Order order) {
  // The snapshot is named after the last part of the path: "users/u1/coins" gives "coins".
  return state->Ask<Snapshot>({.operation = Operation::get, .target = std::string(path)},
                              [key = std::string(SplitPath(path).back()), order](const Packet& reply) {
                                return Snapshot(key, reply.entries, order);
                              });
}

Task<> Client::Set(std::string_view path, Value value) {
  return state->Ask({.operation = Operation::set, .target = std::string(path), .value = std::move(value)});
}

Task<> Client::Remove(std::string_view path) {
  return state->Ask({.operation = Operation::remove, .target = std::string(path)});
}

Subscription Client::Listen(std::string_view path, ChildHandlers handlers) {
  // The returned subscription is the only lasting owner of the handlers. Once it is dropped, the
  // listener counts as cancelled and the next TendListeners removes it.
  auto shared = std::make_shared<ChildHandlers>(std::move(handlers));
  // Ids are not reused, so a late packet for an ended listener cannot reach a newer one.
  const std::int64_t id = ++state->lastListenerId;
  state->RequestListener(id, state->listeners.try_emplace(id, std::string(path), CurrentUser(), shared).first->second);
  return Subscription(std::move(shared));
}

Task<> Client::PutFile(std::string_view path, const std::filesystem::path& file) {
  if (auto bytes = ReadFile(LocalPath(file))) {
    return state->Ask({.operation = Operation::putFile, .target = std::string(path), .bytes = std::move(*bytes)});
  }
  const Task<> task;
  // No request is sent for an unreadable file; the error goes through the exchange so that the
  // task ends by the same route as others.
  state->exchange.Finish(Error{ErrorCode::localFile, "Cannot read " + file.string()}, Completing(task));
  return task;
}

Task<> Client::GetFile(std::string_view path, const std::filesystem::path& file) {
  const Task<> task;
  state->Send({.operation = Operation::getFile, .target = std::string(path)},
              [task, target = LocalPath(file)](const Packet& reply) {
                if (reply.error) return task.Fail(*reply.error);
                // The task can still fail after a good reply, if the bytes cannot be written to
                // the target.
                const std::error_code error = WriteFileAtomically(target, reply.bytes);
                if (!error) return task.Succeed();
                task.Fail({ErrorCode::localFile, fmt::format("Cannot write {}: {}", target.string(), error.message())});
              });
  return task;
}

Task<> Client::DeleteFile(std::string_view path) {
  return state->Ask({.operation = Operation::deleteFile, .target = std::string(path)});
}

Task<std::string> Client::Call(std::string_view function, std::string_view argument) {
  // The target is taken by the function's name, so the argument travels as the secret. The answer
  // is the reply's text.
  return state->Ask<std::string>(
      {.operation = Operation::call, .target = std::string(function), .secret = std::string(argument)}, &Packet::text);
}

Task<std::string> Client::GetPushToken() {
  const Task<std::string> task;
  // The token is already held locally, so nothing is asked of the service.
  state->exchange.Finish(std::nullopt,
                         [task, token = state->signIn.PushToken()](const Packet&) { task.Succeed(token); });
  return task;
}

Subscription Client::OnPushToken(std::function<void(const std::string&)> handler) {
  // Reads the token now and passes it on once, in the next Pump; held stays empty, as there is
  // nothing further to subscribe to.
  return state->Greet(
      [token = state->signIn.PushToken(), handler = std::move(handler)](Subscription&) { handler(token); });
}

Subscription Client::OnPushMessage(std::function<void(const PushMessage&)> handler) {
  return state->pushMessage.Subscribe(std::move(handler));
}

void Client::LogEvent(std::string_view name, const EventParameters& parameters) {
  Request request{.operation = Operation::logEvent, .target = std::string(name)};
  for (const auto& [key, value] : parameters) request.parameters.push_back({key, value});
  // Sent without a handler, so the caller does not learn whether the event arrived.
  state->Tell(std::move(request));
}

}  // namespace pg::backend
