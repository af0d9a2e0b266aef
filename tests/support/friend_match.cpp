/*
 * Takes a friend match through its screens by taps, and can also stand in for the friend without a
 * second game. For that, ReceiveTurn makes up ghosts with WriteRuns, puts the friend's turn on the
 * service past the access rules and sets the match entries of both sides. OpenTurn, PlayVisit and
 * LeaveVisit then belong in that order.
 */
#include "support/friend_match.h"

#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "backend/client/records.h"
#include "base/text.h"
#include "engine/core/save_store.h"
#include "game/play/game_manager_async.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/play/match_rules.h"
#include "game/profile/big_manager.h"
#include "support/backend_admin.h"
#include "support/golfer.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;

// On each hole the ball rolls straight ahead for ten seconds, drifting to one side.
void WriteRuns(const GhostFile& file, int holes, int strokes, float drift) {
  file.Edit([&](SaveDocument& ghost) {
    // Drops what an earlier turn left in this file, so no track of a longer one survives.
    ghost = {};
    ghost.Save(ghost_key::Hits(), std::vector<int>(holes, strokes));
    const auto to = [](float end) { return Curve{{{0, 0}, {10, end}}}; };
    for (int hole = 0; hole < holes; ++hole) {
      // Sideways, up and ahead: at 3 strokes the ball gets 2 ahead, at 4 strokes 1.5.
      SaveTrack(ghost, ghost_key::Track(typeOfRecord::MapRecord, hole), {to(drift), to(0), to(6.f / strokes)});
    }
  });
}

}  // namespace

// Throws std::bad_cast if the running match is of another kind.
GameManagerAsync& Visit() { return dynamic_cast<GameManagerAsync&>(*GameManager::singleton); }

void ChallengeFriend(GameHarness& game, const std::string& name) {
  game.Tap("Friend Matches");
  game.Tap("New match");
  game.Tap(name);
  game.Tap("CHOOSE");
  game.Tap("START");
  game.WaitForScene(kFirstCourse);
}

void OpenTurn(GameHarness& game) {
  game.Tap("Friend Matches");
  game.WaitFor("a turn to play", [&] { return game.CanTap("Accept") || game.CanTap("Play"); });
  game.Tap(game.CanTap("Accept") ? "Accept" : "Play");
  game.WaitForScene(kFirstCourse);
}

// Waits for a score screen before it plays, so a hole already open at the call is the caller's to
// finish.
void PlayVisit(GameHarness& game, int wasted) {
  while (true) {
    game.WaitFor(
        "the score screen", [&] { return Visit().finishedRound || game.CanTap("CONTINUE"); }, 120);
    if (Visit().finishedRound) return;
    game.Tap("CONTINUE");
    PlayHole(game, wasted);
  }
}

void LeaveVisit(GameHarness& game) {
  game.Run(2);
  if (!game.CanTap("MENU")) return CollectRewards(game);
  game.Tap("MENU");
  game.WaitForScene("MainMenu");
}

std::string TurnBytes(GameHarness& game, int holes) {
  game.Game();
  const GhostFile file("Turn");
  WriteRuns(file, holes, 3, 0.2f);
  return ReadFile(Service<SaveStore>().FullPath(file.Path())).value();
}

void ReceiveTurn(GameHarness& game, const std::string& name, int state, const std::string& map) {
  game.Game();
  const std::string me = BigManager::singleton->userID, other = ToLower(name);
  const backend::BackendAdmin admin(game.Shared()->service);
  admin.Set(paths::UserName(other), name);
  Befriend(game, me, other);
  game.Run(1);

  // With state 5 this player has runs for 4 holes and the friend for 5; with 0 or 1 there is no
  // run of this player's to write.
  if (state > 1) WriteRuns(GhostFile(ghost_path::Match(other)), state - 1, 4, -0.2f);
  admin.PutFile(paths::MatchTurnFile(me, other), TurnBytes(game, std::min(state, kHolesPerCourse)));
  admin.Set(paths::MatchTimestamp(backend::MatchName(me, other), map), ToUnixMilliseconds(Now()));
  // The entries come last, so a game that sees the match finds its turn file and timestamp in
  // place.
  admin.Set(paths::Match(other, me), backend::MatchEntry{state == 0 ? 2 : 0, map}.ToText());
  admin.Set(paths::Match(me, other), backend::MatchEntry{state, map}.ToText());
  game.Step(10);
}

}  // namespace pg
