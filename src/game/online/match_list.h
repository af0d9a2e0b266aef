#pragma once

#include <optional>
#include <string>

#include "backend/client/records.h"
#include "game/play/match_rules.h"

// The profile's four raw lists of matches between friends. They are aligned by index, so they only change together.
namespace pg {

// In the place of a last-move time that is not known.
inline constexpr char kNoMatchTime[] = "-";

// The last hole has been answered, and the opponent has had the verdict.
constexpr bool IsDecided(int state) { return state > kHolesPerCourse; }

// Nothing when there is no match against that user id.
std::optional<backend::MatchEntry> ListedMatch(const std::string& enemy);
bool HasBeenGivenUp(const std::string& enemy);
void UnlistMatch(const std::string& enemy);

// A challenge that was accepted stays a challenge until the answer is sent, also across a crash. Its deposit is saved
// as paid for that long.
bool IsDepositPaid(const std::string& enemy);
void NoteDepositPaid(const std::string& enemy);

// The verdict of a decided match has been owed on this device, in that save; from then on the match is not listed for
// its last replay, which would pay it again, but taken off the account until it has gone.
void NoteVerdictTaken(const std::string& enemy);
bool IsVerdictTaken(const std::string& enemy);

// The id itself for somebody who is no friend.
std::string FriendName(const std::string& uid);

}  // namespace pg
