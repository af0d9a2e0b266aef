/*
 * Runs pieces of work inside one store transaction and holds back their deliveries until its
 * outcome is known. The constructor begins the transaction, Run does work and reports its notices,
 * and Finish commits, runs the actions and then sends. The first failure is kept, and later Run
 * calls, the commit included, are skipped.
 */
#include "backend/service/batch.h"

#include <set>
#include <utility>

namespace pg::backend {

Batch::Batch(Store& store, Audience& audience, SignIns& signIns, DateTime now, bool writes)
    : audience(audience), database(std::in_place, store, signIns, now) {
  Run([&](Database&) { store.Begin(writes); });
}

void Batch::Run(const std::function<void(Database&)>& work) {
  if (failure) return;
  try {
    work(*database);
    // Taking the notices out keeps the next Run from reporting them again.
    for (const Notice& notice : std::exchange(database->notices, {})) {
      audience.Report(*database, notice, tell);
      announcements.push_back(notice.ToText());
    }
  } catch (const std::runtime_error& error) {
    cause = error.what();
    failure = Error{ErrorCode::unavailable, "The service cannot use its database"};
    database->store.Rollback();
    // The shared reads may hold what the transaction had written, which the rollback has just
    // undone.
    audience.reads.ForgetAll();
  }
}

void Batch::Tell(Session& session, Delivery delivery) {
  // Counted when queued, not when sent, so Finish must take it back for whatever it drops.
  if (session.backlog) session.backlog->bytes += delivery.shared->size;
  told.emplace_back(session.shared_from_this(), std::move(delivery));
}

std::vector<Mail> Batch::Finish() {
  Run([this](Database& database) {
    if (!announcements.empty()) database.store.Announce(announcements);
    database.store.Commit();
  });
  for (const auto& action : actions) action(failure);

  // So that a write is acknowledged before its news has gone to every listener.
  std::set<const Session*> answered;
  for (const auto& [session, delivery] : told) {
    if (delivery.Shared().kind == Packet::Kind::reply) answered.insert(session.get());
  }
  for (const bool answers : {true, false}) {
    for (auto& [session, delivery] : told) {
      if (answered.contains(session.get()) != answers) continue;
      if (!failure) {
        session->deliver(std::move(delivery));
        continue;
      }
      // A 900-byte reply replaced by a 60-byte refusal leaves 60 bytes counted. Failed news for
      // listeners is dropped without a substitute.
      if (session->backlog) session->backlog->bytes -= delivery.shared->size;
      if (delivery.Shared().kind == Packet::Kind::reply) {
        Delivery refusal(Packet{.id = delivery.id, .error = failure});
        if (session->backlog) session->backlog->bytes += refusal.shared->size;
        session->deliver(std::move(refusal));
        ++failedReplies;
      }
    }
  }
  return failure ? std::vector<Mail>() : std::move(database->mails);
}

}  // namespace pg::backend
