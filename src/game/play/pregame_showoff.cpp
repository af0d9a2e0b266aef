/*
 * Lights the intro and writes both players' names, again in each update, until its object is
 * destroyed, by the camera's clip or at once when the intro is not wanted. OnDestroy then gives
 * the scene its light back and starts the match.
 */
#include "game/play/pregame_showoff.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/play/game_manager.h"
#include "game/profile/account_backlog.h"
#include "game/profile/big_manager.h"

namespace pg {

void PregameShowoff::OnStart() {
  const BigManager& setup = *BigManager::singleton;
  // Destroying the object still runs OnDestroy, so the match starts without the intro too.
  if (setup.currentLevelrecordType == typeOfRecord::HoleRecord || setup.skipIntro) return Owner().Destroy();
  lightScene->SetActive(false);
  lightShowOff->SetActive(true);
  ShowNames();
}

void PregameShowoff::ShowNames() {
  const BigManager& profile = *BigManager::singleton;
  const bool named = tutorialMode || (GameManager::singleton && GameManager::singleton->onlineGhost);
  playerNameText->text = OwnName();
  const bool levelKnown = profile.KnowsBalance(account_field::kXp);  // Not while a failed restore is made up.
  playerLevelText->text = "Level " + (levelKnown ? std::to_string(profile.currentLvl) : "...");
  enemyNameText->text = named ? profile.currentEnemyUsername : "Your Record";
}

void PregameShowoff::OnDestroy() {
  // Unloading the scene destroys this object as well, and that must not start a match.
  if (World::Current().IsUnloading()) return;
  lightScene->SetActive(true);
  if (GameManager::singleton) GameManager::singleton->StartGame();
}

void PregameShowoffCamera::OnStart() {
  Get<Animator>()->SetTrigger("Start");
  myBall->SetTrigger("Entry");
}

void PregameShowoffCamera::EnemyBallAnimation() { enemyBall->SetTrigger("EntryInverted"); }

}  // namespace pg
