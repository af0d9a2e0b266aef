#include "game/online/requests.h"

#include "backend/client/names.h"
#include "engine/core/service.h"
#include "game/profile/enums.h"

namespace pg {

RoutineOf<bool> Written(backend::Task<> write, std::string success) {
  co_await write;
  LogInfo("{}", write.IsFaulted() ? "Error Writing Data" : success.c_str());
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
    if (backend::IsValidIdentifier(key)) worn = key;
  };
  wear(SkinType::Ball, ball);
  wear(SkinType::Hat, hat);
}

}  // namespace pg
