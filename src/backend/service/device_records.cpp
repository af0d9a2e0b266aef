/*
 * Groups an account's records by device, takes the latest time of each, and erases the device
 * whose latest is the earliest.
 */
#include "backend/service/device_records.h"

#include <algorithm>
#include <map>

#include "backend/service/database.h"

namespace pg::backend {

void MakeRoomForADevice(Database& database, const std::string& below,
                        const std::function<std::optional<std::int64_t>(const Entry&)>& heardOf) {
  std::map<std::string, std::int64_t> heard;
  for (const Entry& entry : database.RecordsBelow(below)) {
    // A new device starts at 0, so one whose records tell no time is the first to go.
    std::int64_t& last = heard[entry.path.substr(0, entry.path.find('/'))];
    last = std::max(last, heardOf(entry).value_or(0));
  }
  if (heard.size() < kDevicesPerAccount) return;
  const auto oldest = std::ranges::min_element(heard, {}, [](const auto& device) { return device.second; });
  database.EraseRecord(below + '/' + oldest->first);
}

}  // namespace pg::backend
