#pragma once

#include <optional>
#include <string>

namespace pg {

// A paid match under way. It is kept in the profile from the moment that its entry is charged until it has a result or
// the player leaves it knowing what that costs, so that the game can say so when it was ended otherwise: by the
// system, by a kill, by a lost connection or by a long pause.
struct MatchStake {
  enum class Kind { kQuickPlay, kRace };
  // How a match ended that the player did not leave; kStopped is all that a start after a kill can know.
  enum class Ending { kStopped, kClosed, kConnectionLost, kAway };

  Kind kind = Kind::kQuickPlay;
  std::string course;  // As players know it.
  int coins = 0;
  int diamonds = 0;  // A race without coins or diamonds was the free race of the day.
  Ending ending = Ending::kStopped;

  // The entry that leaving now would lose, as "The entry of 50 coins" or "Your free race of the day".
  std::string Entry() const;
  // What the next start tells the player.
  std::string Report() const;

  static std::optional<MatchStake> Current();
  // Once the entry has been charged.
  static void Begin(const MatchStake& stake);
  // How it ended, unless an ending has been noted already.
  static void NoteEnding(Ending ending);
  // It has a result, or the player has chosen to leave.
  static void Forget();
};

}  // namespace pg
