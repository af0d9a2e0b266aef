#include "backend/service/batch.h"

#include <utility>

#include "base/log.h"

namespace pg::backend {

Batch::Batch(Store& store, Audience& audience, DateTime now, bool writes)
    : audience(audience), database(std::in_place, store, now) {
  Run([&](Database&) { store.Begin(writes); });
}

void Batch::Run(const std::function<void(Database&)>& work) {
  if (failure) return;
  try {
    work(*database);
    for (const Notice& notice : std::exchange(database->notices, {})) {
      audience.Report(*database, notice, tell);
      announcements.push_back(notice.ToText());
    }
  } catch (const std::runtime_error& error) {
    LogError("The backend has failed: {}", error.what());
    failure = Error{ErrorCode::unavailable, "The service cannot use its database"};
    database->store.Rollback();
  }
}

void Batch::Tell(Session& session, Packet packet) {
  Afterwards([session = session.shared_from_this(), packet = std::move(packet)](const Outcome& failure) mutable {
    if (!failure) {
      session->deliver(std::move(packet));
    } else if (packet.kind == Packet::Kind::reply) {
      session->deliver({.id = packet.id, .error = failure});
    }
  });
}

std::vector<Mail> Batch::Finish() {
  Run([this](Database& database) {
    if (!announcements.empty()) database.store.Announce(announcements);
    database.store.Commit();
  });
  for (const auto& action : actions) action(failure);
  return failure ? std::vector<Mail>() : std::move(database->mails);
}

}  // namespace pg::backend
