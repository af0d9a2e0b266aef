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

// Whether a completed task has a fault, which is then logged.
template <class T>
bool Failed(const backend::Task<T>& task) {
  if (task.IsFaulted()) LogWarning("Failed to register task with {0}", task.Fault());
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
