#pragma once

#include <map>
#include <string>
#include <string_view>

#include "backend/client/client.h"
#include "engine/core/routine.h"

namespace pg {

// How long a list ignores its listener after a download has started, in seconds.
inline constexpr float kListBlockTime = 0.5f;

// The listener on a node that is downloaded whole whenever it changes. Its owner ignores events for a moment after
// each download; this tells afterwards whether one of those held news.
class ListWatch {
 public:
  ListWatch() = default;
  ListWatch(const ListWatch&) = delete;

  void Listen(std::string_view path, backend::ChildHandlers handlers);
  // Ends the listener and the download.
  void Stop();

  // Only the latest download runs, so two never fill one list.
  void ReplaceDownload(RoutineHandle next);
  void NoteDownloaded(const backend::Snapshot& node);
  // Waits for the download; true when the listener has since reported something that it lacks.
  RoutineOf<bool> MissedChange();

 private:
  backend::ChildHandler Noting(backend::ChildHandler handler, bool removal);

  backend::Subscription subscription;
  RoutineHandle download;
  std::map<std::string, std::string> reported, downloaded;
  bool unchecked = false;
};

}  // namespace pg
