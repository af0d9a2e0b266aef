/*
 * Keeps two maps from child key to text, one fed by the listener and one refilled from each
 * download, and compares them once the download has ended. An event is noted before the owner's
 * handler sees it, so one that the owner ignores still counts.
 */
#include "game/online/list_watch.h"

#include "engine/core/service.h"

namespace pg {

void ListWatch::Listen(std::string_view path, backend::ChildHandlers handlers) {
  subscription = Service<backend::Client>().Listen(
      path, {Noting(handlers.added, false), Noting(handlers.changed, false), Noting(handlers.removed, true)});
}

void ListWatch::Stop() {
  subscription.Cancel();
  download.Stop();
  reported.clear();
  downloaded.clear();
}

void ListWatch::ReplaceDownload(RoutineHandle next) { std::exchange(download, std::move(next)).Stop(); }

void ListWatch::NoteDownloaded(const backend::Snapshot& node) {
  downloaded.clear();
  for (const backend::Snapshot& child : node.Children()) downloaded[child.Key()] = child.Text();
}

RoutineOf<bool> ListWatch::MissedChange() {
  co_await WaitUntil([this] { return download.IsCompleted(); });
  // The flag is cleared even when the maps agree, so a second call without a new event gives
  // false.
  co_return std::exchange(unchecked, false) && reported != downloaded;
}

backend::ChildHandler ListWatch::Noting(backend::ChildHandler handler, bool removal) {
  return [this, handler = std::move(handler), removal](const backend::ChildEvent& event) {
    if (removal) {
      reported.erase(event.snapshot.Key());
    } else if (!event.error) {
      reported[event.snapshot.Key()] = event.snapshot.Text();
    }
    unchecked = true;
    if (handler) handler(event);
  };
}

}  // namespace pg
