/*
 * Sorts the outcome of backend requests into outages and other faults, and builds the shared
 * writes and reads on that. An outage fault goes to the gateway's outage log, which a success
 * ends, while any other fault is logged at once as a warning. `Written` reports its task through
 * `Failed`, but the name reads report nothing and judge only the text that they get.
 */
#include "game/online/requests.h"

#include "backend/client/names.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "game/online/backend_manager.h"
#include "game/profile/enums.h"

namespace pg {

bool IsOutage(const backend::Error& error) {
  using enum backend::ErrorCode;
  return error.code == offline || error.code == timedOut || error.code == unavailable || error.code == unusable ||
         error.code == damaged;
}

void NoteOutcome(const backend::Error* fault) {
  BackendManager* gateway = BackendManager::singleton;
  // Without a gateway there is no outage log to add to, so even an outage is written as a plain
  // warning.
  if (fault && (!gateway || !IsOutage(*fault))) return LogWarning("Failed to register task with {0}", *fault);
  if (!gateway) return;
  if (fault) return gateway->outages.Failed(fmt::format("{}", *fault), 1, Now());
  gateway->outages.Succeeded(Now());
}

void NoteUnreachable() {
  const backend::Error unreachable{backend::ErrorCode::offline, "The backend is not reachable"};
  NoteOutcome(&unreachable);
}

void LogTry(std::string_view line) {
  if (!BackendManager::singleton) return LogInfo("{}", line);
  BackendManager::singleton->outages.WriteTry(LogLevel::info, std::string(line));
}

RoutineOf<bool> Written(backend::Task<> write, std::string success) {
  co_await write;
  if (Failed(write)) {
    LogTry("Error Writing Data");
  } else {
    LogInfo("{}", success);
  }
  // Asks the task itself, as a second `Failed` would note the same outcome twice.
  co_return !write.IsFaulted();
}

RoutineOf<std::optional<std::string>> ReadUsername(std::string uid) {
  const auto read = co_await Service<backend::Client>().Get(paths::UserName(uid));
  const std::string name = read.Result().Text();
  if (!backend::IsValidKey(name)) co_return std::nullopt;
  co_return name;
}

RoutineOf<std::string> ReadUsernameOrId(std::string uid) {
  const std::optional<std::string> name = co_await ReadUsername(uid);
  co_return name.value_or(uid);
}

void ReadWorn(const backend::Snapshot& skins, std::string& ball, std::string& hat) {
  const auto wear = [&](SkinType type, std::string& worn) {
    const std::string key = skins.Child(MemberName(type)).Text();
    // The caller's text survives a bad key, so it must hold its default beforehand.
    if (backend::IsValidIdentifier(key)) worn = key;
  };
  wear(SkinType::Ball, ball);
  wear(SkinType::Hat, hat);
}

}  // namespace pg
