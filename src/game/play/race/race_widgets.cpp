/*
 * Starts the race from the intro, counts it down, and shows the time left until the next free
 * entry by comparing a date from the profile with the clock on every update.
 */
#include "game/play/race/race_widgets.h"

#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "game/play/race/game_manager_shot.h"
#include "game/profile/big_manager.h"

namespace pg {

void RaceRoyaleCam::StartMatch() {
  GameManagerShot& race = *GameManagerShot::Current();
  // The routine is started on the manager, not on this camera object, which `DisableCam` switches
  // off.
  race.StartRoutine(race.StartGameDelay());
}

Routine RaceRoyaleStartCountdown::Count() {
  started = true;
  // Four passes of one second each, so "GO!" also stays for a second before the object goes.
  for (int left = 3; left >= 0; --left) {
    text->text = left > 0 ? std::to_string(left) : "GO!";
    Service<Audio>().Play(left > 0 ? "Countdown321" : "CountdownGo");
    counted.Raise();
    co_await Wait(1);
  }
  SetActive(false);
}

void RaceRoyaleFreeBanner::OnEnable() {
  freeMatchAvailable = BigManager::singleton->freeGameAvailable;
  OnUpdate();
}

void RaceRoyaleFreeBanner::OnUpdate() {
  textAll->text = Now() < freeMatchAvailable ? BigManager::GetTimeLeftString(freeMatchAvailable) : "NOW";
}

void RaceRoyaleMenuButton::OnCreate() {
  // Read once at creation, whereas the banner reads it again each time it is enabled.
  freeDate = BigManager::singleton->freeGameAvailable;
  OnUpdate();
}

void RaceRoyaleMenuButton::OnUpdate() {
  const bool waiting = Now() < freeDate;
  textFree->SetActive(!waiting);
  textTimeLeft->SetActive(waiting);
  if (waiting) textTimeLeft->GetInChildren<ui::Text>()->text = BigManager::GetTimeLeftString(freeDate);
}

}  // namespace pg
