/*
 * Ends a hole when the match's own ball drops into this trigger. OnTriggerEnter marks the ball and
 * stops the timer at once, while Finish, which tells GameManager, runs immediately in Royale and
 * two seconds later in other modes.
 */
#include "game/play/trigger_finished.h"

#include "engine/audio/event_sounds.h"
#include "engine/physics/collider.h"
#include "game/play/game_manager.h"
#include "game/play/player.h"
#include "game/profile/big_manager.h"

namespace pg {

void TriggerFinished::OnTriggerEnter(Collider& other) {
  GameManager* match = GameManager::singleton;
  if (other.isTrigger || finished || !match || !match->ball) return;
  if (&other.Owner() != &match->ball->Owner() || match->ball->inCup) return;

  // Blocks a second entry until Finish clears it; after that, the ball's inCup still does.
  finished = true;
  ball = match->ball;
  ball->inCup = true;
  match->currentCourseTimer.Stop();
  CallAfter("Confetti", 0.1f, [this] { Confetti(); });
  if (const auto* sounds = Get<EventSounds>()) sounds->Fire(1);

  const gameMode mode = BigManager::singleton->currentGameMode;
  if (mode == gameMode::QuickPlay) match->CancelCall("Countdown");
  if (mode == gameMode::Royale) {
    Finish();
  } else {
    CallAfter("Finish", 2, [this] { Finish(); });
  }
}

void TriggerFinished::Confetti() {
  if (!confetti) return;
  // Switching off first restarts an effect that is still active from an earlier ball.
  confetti->SetActive(false);
  confetti->SetActive(true);
}

void TriggerFinished::Finish() {
  finished = false;
  // Without its ball, the hole has been closed in some other way meanwhile.
  if (ball && !ball->Owner().IsDoomed()) GameManager::singleton->FinishedCourse();
}

}  // namespace pg
