#pragma once

#include <optional>
#include <string>

#include "backend/client/client.h"
#include "backend/client/paths.h"
#include "base/log.h"
#include "engine/core/routine.h"

// The steps that the gateway's routines share:
//
//   const auto board = co_await DBreference.Get(paths::ClassicBoard(map));
//   if (Failed(board)) co_return;
namespace pg {

namespace paths = backend::paths;

// A fault that says only that the backend is out of reach for now, which every request meets again until it is back.
bool IsOutage(const backend::Error& error);
// Logs a fault, or for one of an outage adds it to the gateway's outage log, which a success ends.
void NoteOutcome(const backend::Error* fault);
// A try that was not even made, as the backend is out of reach.
void NoteUnreachable();
// For a line that each try writes again: while the backend is out of reach, only the first of each text is written,
// and the outage's lines stand for the others.
void LogTry(std::string_view line);

// Whether a completed task has a fault, which is then logged.
template <class T>
bool Failed(const backend::Task<T>& task) {
  NoteOutcome(task.IsFaulted() ? &task.Fault() : nullptr);
  return task.IsFaulted();
}

// Sending it again would not help.
inline bool IsRefusedForGood(const backend::Error& error) {
  using enum backend::ErrorCode;
  return error.code == forbidden || error.code == malformed || error.code == tooLarge;
}

// Waits for a write or removal, logs "Error Writing Data" or else `success`, and gives whether it succeeded.
RoutineOf<bool> Written(backend::Task<> write, std::string success);

// Nothing when the name cannot be read, is missing, or is not fit to show or to use as a key.
RoutineOf<std::optional<std::string>> ReadUsername(std::string uid);
RoutineOf<std::string> ReadUsernameOrId(std::string uid);

// From a player's `skins` node. What is missing, or is no item key, leaves its text as it is.
void ReadWorn(const backend::Snapshot& skins, std::string& ball, std::string& hat);

}  // namespace pg
