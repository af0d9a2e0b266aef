/*
 * Tracks the connected sessions and their listeners, and turns a notice of a changed node or a
 * push into deliveries for the sessions concerned. The member of a session holds its listeners,
 * while the maps by path, account and address are indexes and counts over the same listeners, so
 * Listen and StopListening must change them together. A session has to have joined before any
 * other call names it, since the lookups throw for an unknown one. Report only hands deliveries to
 * `tell`, whereas Resync delivers directly.
 */
#include "backend/service/audience.h"

#include <unordered_map>

#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "backend/service/accounts.h"
#include "backend/service/refusal.h"

namespace pg::backend {
namespace {

constexpr std::size_t kMaxListeners = 64;  // Per session.
constexpr char kPushSender[] = "Puttergeist";

}  // namespace

// The member goes last, because StopListening still looks it up and the push token is read from
// it. The indexes hold bare session pointers, so one left behind would dangle once the session is
// gone.
void Audience::Leave(Session& session) {
  const Member& member = members.at(&session);
  while (!member.listeners.empty()) StopListening(session, member.listeners.begin()->first);
  pushTokens.erase({member.pushToken, &session});
  members.erase(&session);
}

// The old pair is erased before the token is overwritten, as the token is part of its key. An
// empty token is never filed, so it just unsubscribes.
void Audience::SetPushToken(Session& session, const std::string& pushToken) {
  Member& member = members.at(&session);
  pushTokens.erase({member.pushToken, &session});
  member.pushToken = pushToken;
  if (!pushToken.empty()) pushTokens.emplace(pushToken, &session);
}

namespace {

// A limit of 0 lets everything through here, unlike `withoutSignIn`, which Listen compares
// directly, so that 0 there refuses every listener without a sign-in.
bool HasRoom(const std::map<std::string, std::size_t>& counts, const std::string& key, std::size_t limit) {
  const auto count = counts.find(key);
  return limit == 0 || count == counts.end() || count->second < limit;
}

// The key must be present. Entries that reach 0 are dropped, so the map holds only accounts or
// addresses with listeners.
void Uncount(std::map<std::string, std::size_t>& counts, const std::string& key) {
  const auto count = counts.find(key);
  if (--count->second == 0) counts.erase(count);
}

}  // namespace

void Audience::Listen(Session& session, std::int64_t id, Listener listener, const Limits& limits) {
  // Done first so that a replacement does not count against the limits beside the listener it
  // replaces. If a check below then refuses, the old listener is gone too.
  StopListening(session, id);
  Member& member = members.at(&session);
  Require(member.listeners.size() < kMaxListeners, ErrorCode::tooLarge, "There are too many listeners");
  const bool signedIn = !listener.token.empty();
  Require(signedIn || member.withoutSignIn < limits.withoutSignIn, ErrorCode::tooLarge,
          "There are too many listeners without a sign-in");
  Require(!signedIn || HasRoom(listenersOfAccount, listener.account, limits.ofAccount), ErrorCode::tooLarge,
          "The account has too many listeners");
  Require(!listener.anyoneMayRead || HasRoom(publicListenersOfAddress, session.peer, limits.publicOfAddress),
          ErrorCode::tooLarge, "The network address has too many listeners on nodes that anyone may read");
  // Counting starts only after every check has passed, so a refusal leaves no count raised.
  // StopListening undoes exactly these steps.
  if (signedIn) ++listenersOfAccount[listener.account];
  if (!signedIn) ++member.withoutSignIn;
  if (listener.anyoneMayRead) ++publicListenersOfAddress[session.peer];
  listenersByPath[listener.path][{&session, id}] = listener.token;
  // Moved last, since the lines above still read its path, token and account.
  member.listeners[id] = std::move(listener);
}

void Audience::StopListening(Session& session, std::int64_t id) {
  Member& member = members.at(&session);
  // Extracting keeps the listener alive outside the map while its traces are removed from the
  // indexes. An unknown id does nothing.
  const auto held = member.listeners.extract(id);
  if (!held) return;
  const Listener& listener = held.mapped();
  if (listener.token.empty()) --member.withoutSignIn;
  if (!listener.token.empty()) Uncount(listenersOfAccount, listener.account);
  if (listener.anyoneMayRead) Uncount(publicListenersOfAddress, session.peer);
  const auto listeners = listenersByPath.find(listener.path);
  listeners->second.erase({&session, id});
  if (listeners->second.empty()) listenersByPath.erase(listeners);
}

void Audience::Report(Database& database, const Notice& notice, const Tell& tell) {
  if (notice.kind == Notice::Kind::push) return ReportPush(database, notice.path, tell);
  // Dropped before anyone is told, so that a later read does not get the shared copy from before
  // the change.
  reads.Forget(notice.path);
  ReportChange(database, notice.path, tell);
}

void Audience::ReportChange(Database& database, const std::string& path, const Tell& tell) const {
  // A sign-in that has ended hears no more. A device's listeners mostly share one, so each is looked up once.
  std::unordered_map<std::string_view, bool> signedIn;
  // The keys are views of the tokens inside `listenersByPath`, so that map must not change while a
  // report runs.
  const auto isSignedIn = [&](const std::string& token) {
    const auto [known, added] = signedIn.try_emplace(token);
    if (added) known->second = !Accounts(database).Authenticate(token).empty();
    return known->second;
  };
  // Every listener of a node is told with one packet.
  const auto report = [&](const Listeners& listeners, const std::string& child, const std::string& node) {
    const auto packet = std::make_shared<const SharedPacket>(
        Packet{.kind = Packet::Kind::children, .entries = database.Read(node), .text = child});
    for (const auto& [key, token] : listeners) {
      if (token.empty() || isSignedIn(token)) tell(*key.first, {key.second, packet});
    }
  };

  // For a listener above the path one child has changed.
  for (auto slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const auto above = listenersByPath.find(path.substr(0, slash));
    if (above == listenersByPath.end()) continue;
    // For "a/b/c", listeners at "a" get the node "a/b" with child "b", then those at "a/b" get
    // "a/b/c" with child "c". At the last slash the search finds nothing and the whole path is
    // taken.
    const std::string node = path.substr(0, path.find('/', slash + 1));
    report(above->second, node.substr(slash + 1), node);
  }
  // For one at or below it, any may have.
  if (const auto at = listenersByPath.find(path); at != listenersByPath.end()) report(at->second, "", path);
  const auto end = listenersByPath.lower_bound(UpperBound(path));
  for (auto below = listenersByPath.lower_bound(LowerBound(path)); below != end; ++below) {
    // Each deeper node is read on its own, and the empty child name means that no single child is
    // singled out.
    report(below->second, "", below->first);
  }
}

void Audience::ReportPush(Database& database, const std::string& userAndTopic, const Tell& tell) const {
  const auto parts = SplitPath(userAndTopic);
  const std::string token = database.TextAt(paths::PushToken(parts.front()));
  const auto push = std::make_shared<const SharedPacket>(
      Packet{.kind = Packet::Kind::push, .entries = {{"topic", std::string(parts.back())}}, .text = kPushSender});
  // The null pointer sorts before the sessions, so the search starts at the first one with this
  // token; several sessions may share it. A user without a token reaches nobody, since empty
  // tokens are never filed.
  for (auto at = pushTokens.lower_bound({token, nullptr}); at != pushTokens.end() && at->first == token; ++at) {
    tell(*at->second, {0, push});
  }
}

void Audience::Resync() {
  reads.ForgetAll();
  for (const auto& [session, member] : members) session->deliver(Packet{.kind = Packet::Kind::resync});
}

}  // namespace pg::backend
