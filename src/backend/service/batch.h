#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "backend/service/audience.h"
#include "backend/service/database.h"

namespace pg::backend {

// One transaction. Nothing that it has to say leaves before it has committed; if the store fails, all of it fails.
class Batch {
 public:
  using Outcome = std::optional<Error>;

  Batch(Store& store, Audience& audience, SignIns& signIns, DateTime now, bool writes);
  // A batch that has failed from the start.
  Batch(Audience& audience, Error failure) : audience(audience), failure(std::move(failure)) {}

  // Does nothing once the batch has failed. Listeners hear of what `work` has changed before anything that follows.
  void Run(const std::function<void(Database&)>& work);
  void Tell(Session& session, Delivery delivery);
  void Afterwards(std::function<void(const Outcome&)> action) { actions.push_back(std::move(action)); }

  // Commits and sends: first to each device that is answered, then to those that only listen, each in the order told.
  // Gives the mails that are to go out.
  std::vector<Mail> Finish();
  const Outcome& Failure() const { return failure; }
  // The store's own error, once it has failed.
  const std::string& Cause() const { return cause; }
  // The replies that have carried the failure.
  std::size_t FailedReplies() const { return failedReplies; }

  const Audience::Tell tell = [this](Session& session, Delivery delivery) { Tell(session, std::move(delivery)); };

 private:
  Audience& audience;
  std::optional<Database> database;
  Outcome failure;
  std::string cause;
  std::size_t failedReplies = 0;
  std::vector<std::string> announcements;
  std::vector<std::function<void(const Outcome&)>> actions;
  std::vector<std::pair<std::shared_ptr<Session>, Delivery>> told;
};

}  // namespace pg::backend
