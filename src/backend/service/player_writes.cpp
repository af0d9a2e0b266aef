#include "backend/service/player_writes.h"

#include "backend/client/crypto.h"
#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "backend/service/database.h"
#include "backend/service/live_data.h"
#include "backend/service/seasons.h"
#include "base/text.h"

namespace pg::backend {
namespace {

void WriteMatch(Database& database, const std::string& writer, const std::string& owner, const std::string& other,
                const Value& value) {
  database.Set(paths::Match(owner, other), value);
  const auto entry = MatchEntry::Parse(ToText(value));
  // Ending a match is not a move.
  if (entry && entry->state >= MatchEntry::kWaiting) {
    database.Set(paths::MatchTimestamp(MatchName(owner, other), entry->map), ToUnixMilliseconds(database.Now()));
  }
  if (writer != owner) database.Push(owner, "match");
}

void RemoveMatch(Database& database, const std::string& owner, const std::string& other) {
  const auto value = database.ValueAt(paths::Match(owner, other));
  if (!value) return;
  database.Remove(paths::Match(owner, other));
  const auto entry = MatchEntry::Parse(ToText(*value));
  if (entry && !database.ValueAt(paths::Match(other, owner))) {
    database.Remove(paths::MatchTimestampNode(MatchName(owner, other), entry->map));
  }
}

}  // namespace

void ApplyWrite(Database& database, const std::string& userId, const Request& request) {
  const auto keys = Split(request.target, '/');
  const bool isMatch = keys.size() == 3 && request.target == paths::Match(keys[1], keys[2]);
  if (request.operation == Operation::remove) {
    return isMatch ? RemoveMatch(database, keys[1], keys[2]) : database.Remove(request.target);
  }
  if (isMatch) return WriteMatch(database, userId, keys[1], keys[2], request.value);
  if (request.target.starts_with(paths::AllMapsBoard() + '/')) {
    CountWinnings(database, userId, keys.back(), ToNumber(request.value).value_or(0));
  }
  database.Set(request.target, request.value);
}

std::string_view RedeemBonusCode(Database& database, const LiveData& data, const std::string& userId,
                                 const std::string& code) {
  const auto known = data.bonusCodes.find(FoldCase(Trim(code)));
  if (known == data.bonusCodes.end()) return kBonuscodeInvalid;
  const std::string redeemed = fmt::format("redeemed/{}/{}", userId, Digest(known->first));
  if (!database.Record(redeemed).empty()) return kBonuscodeUsed;

  database.PutRecord(redeemed, ToUnixMilliseconds(database.Now()));
  database.Set(paths::GiftMessage(userId, RandomHex(6)), known->second);
  database.Push(userId, "gift");
  return kBonuscodeSuccess;
}

}  // namespace pg::backend
