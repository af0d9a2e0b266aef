/*
 * Numbers requests, queues them by rising id and gives each queued one a single reply: the
 * service's, or an error made here when the network is down or time runs out. In a frame Receive
 * comes first and fills in replies, then FinishAnswered runs the handlers from the front of the
 * queue.
 */
#include "backend/client/exchange.h"

#include <algorithm>
#include <utility>

namespace pg::backend {
namespace {

constexpr float kTimeoutSeconds = 20;
// A frame that took longer was a pause of the game, not time that the service has had.
constexpr float kLongestFrameSeconds = 1;

Error Offline() { return {ErrorCode::offline, "The network is not reachable"}; }

}  // namespace

Exchange::Exchange(std::unique_ptr<Transport> transport, std::function<bool()> networkUp)
    : transport(std::move(transport)), networkUp(std::move(networkUp)) {}

void Exchange::Send(Request request, Handler finished, Handler arrived) {
  if (auto error = Obstacle(request)) return Finish(std::move(error), std::move(finished));
  request.id = ++lastId;
  pending.push_back({request.id, std::move(finished), std::move(arrived)});
  transport->Send(std::move(request));
}

// It takes an id but no place in the queue, so Match finds nothing for a reply and drops it.
void Exchange::SendAndForget(Request request) {
  if (Obstacle(request)) return;
  request.id = ++lastId;
  transport->Send(std::move(request));
}

void Exchange::Finish(std::optional<Error> error, Handler finished) {
  pending.push_back({.id = ++lastId, .finished = std::move(finished), .reply = Packet{.error = std::move(error)}});
}

std::optional<Error> Exchange::Obstacle(const Request& request) {
  if (networkUp()) return CheckForm(request);
  // Noted here too, so that an outage which begins and ends between two calls of Receive still
  // leads to a resync.
  wasCutOff = true;
  return Offline();
}

void Exchange::Receive(float elapsed, const Handler& onEvent) {
  const bool up = networkUp();
  if (up && wasCutOff) onEvent({.kind = Packet::Kind::resync});
  wasCutOff = !up;

  for (Packet& packet : transport->Receive()) {
    if (packet.kind == Packet::Kind::reply) {
      Match(std::move(packet));
    } else if (up) {
      // Events that come in while the network counts as down are dropped; the resync after its
      // return stands in for them.
      onEvent(packet);
    }
  }

  // This runs after the packets are matched, so a reply that came in this frame wins over a
  // timeout. A pause of 30 seconds adds only 1 to the age.
  for (Pending& request : pending) {
    request.age += std::min(elapsed, kLongestFrameSeconds);
    if (request.reply) continue;
    if (!up) {
      request.reply = {.error = Offline()};
    } else if (request.age > kTimeoutSeconds) {
      request.reply = {.error = Error{ErrorCode::timedOut, "The service did not answer in time"}};
    }
  }
}

void Exchange::Match(Packet reply) {
  const auto request = std::ranges::lower_bound(pending, reply.id, {}, &Pending::id);
  // No match means that nobody waits for this reply; a reply already set means that the request
  // has timed out or failed, and the late answer is ignored.
  if (request == pending.end() || request->id != reply.id || request->reply) return;
  // Handlers may send more, which invalidates a deque's iterators but not its references.
  Pending& answered = *request;
  answered.reply = std::move(reply);
  if (answered.arrived) answered.arrived(*answered.reply);
}

void Exchange::FinishAnswered() {
  // What a handler asks for waits for the next frame, even if it has failed already.
  const std::int64_t newest = lastId;
  // An unanswered request holds back those behind it: with 5 and 7 answered but 6 open, only 5
  // finishes.
  while (!pending.empty() && pending.front().reply && pending.front().id <= newest) {
    const Pending request = std::move(pending.front());
    pending.pop_front();
    request.finished(*request.reply);
  }
}

}  // namespace pg::backend
