#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "backend/service/database.h"
#include "backend/service/session.h"
#include "backend/service/shared_reads.h"

namespace pg::backend {

// Who is connected to this process, and what each of them wants to hear.
class Audience {
 public:
  using Tell = std::function<void(Session&, Delivery)>;

  void Join(const std::shared_ptr<Session>& session) { members[session.get()].session = session; }
  void Leave(Session& session);

  void SetPushToken(Session& session, const std::string& pushToken);
  // What the listeners of one session, one account and one network address may be. 0 is no limit, except for
  // `withoutSignIn`.
  struct Limits {
    std::size_t withoutSignIn = 0;    // Of one session, without a sign-in.
    std::size_t ofAccount = 0;        // Under the sign-in of one account, in all of its sessions.
    std::size_t publicOfAddress = 0;  // On nodes that anyone may read, of the sessions of one address.
  };
  struct Listener {
    std::string path;
    std::string token;    // The sign-in by which the session may read `path`; empty for none.
    std::string account;  // Whose sign-in that is.
    bool anyoneMayRead = false;
  };
  // Replaces a listener with the same id. Throws Refusal.
  void Listen(Session& session, std::int64_t id, Listener listener, const Limits& limits);
  void StopListening(Session& session, std::int64_t id);

  // Works out who hears what about a notice.
  void Report(Database& database, const Notice& notice, const Tell& tell);
  // Asks every device to catch up, after notices have been lost.
  void Resync();

  // What a device is told of a node when it reads it or begins to listen to it; shared until the node changes.
  SharedReads reads;

 private:
  using ListenerKey = std::pair<Session*, std::int64_t>;
  using Listeners = std::map<ListenerKey, std::string>;  // -> token

  struct Member {
    std::shared_ptr<Session> session;
    std::string pushToken;
    std::map<std::int64_t, Listener> listeners;
    std::size_t withoutSignIn = 0;  // Of those listeners.
  };

  void ReportChange(Database& database, const std::string& path, const Tell& tell) const;
  void ReportPush(Database& database, const std::string& userAndTopic, const Tell& tell) const;

  std::map<Session*, Member> members;
  std::map<std::string, Listeners> listenersByPath;
  std::map<std::string, std::size_t> listenersOfAccount;
  std::map<std::string, std::size_t> publicListenersOfAddress;
  std::set<std::pair<std::string, Session*>> pushTokens;
};

}  // namespace pg::backend
