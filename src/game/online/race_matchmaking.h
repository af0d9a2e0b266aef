#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pg {

class Random;
namespace backend {
class Snapshot;
}

// Whom a start slot prefers, by the level that a run was uploaded at.
enum class RaceRule { completeNewbie, newbie, advanced, open };

RaceRule RollRaceRule(int level, const std::vector<bool>& lastMatches, Random& random);

// Who cannot be an opponent.
struct RaceExclusions {
  std::string self;
  std::vector<std::string> friends;
  std::vector<std::string> chosen;  // For other slots of this race.
};

// A user id from one slot's node of the pool; nothing when nobody is left.
std::optional<std::string> ChooseRacer(const backend::Snapshot& runs, RaceRule rule, const RaceExclusions& excluded,
                                       Random& random);

}  // namespace pg
