#pragma once

#include <map>
#include <span>

#include "engine/core/random.h"
#include "soak/journal.h"

namespace pg::soak {

// Does anything that a player or a phone can do, in an order that the seed alone decides. Chance by itself would never
// fill in a form or finish a round, so the player prefers what it has not tried, runs errands from the home screen and
// plays most matches in earnest.
class RandomPlayer {
 public:
  // Before the game starts, because the player brings its own line to the backend.
  RandomPlayer(GameHarness& game, Journal& journal, uint64_t seed);

  // One deed.
  void Act();
  // From the home screen along the next of its routes, as far as the game lets it.
  void RunErrand();

 private:
  struct Deed {
    float weight;
    void (RandomPlayer::*act)();
  };

  void DoOneOf(std::span<const Deed> deeds);
  bool Chance(float share) { return random.Float() < share; }
  Vec2 AnyPoint() { return game.ScreenSize() * Vec2{random.Float(), random.Float()}; }
  void Note(std::string_view deed) { journal.Note(game, deed); }

  // Fingers and keys (random_player.cpp).
  std::optional<ui::Target> ChooseTarget();
  void Operate(const ui::Target& target);
  void TapControl();
  void TapRepeatedly();
  void TapTwoAtOnce();
  void TapAnywhere();
  void DragAnywhere();
  void TurnWheel();
  void PressKey();
  void Wait();
  void LeafOn();
  void GoHome();

  // The phone and the world around it (random_player_mishaps.cpp).
  void SufferMishap();
  void LoseNetwork();
  void ChangeLag();
  void SpoilRequest();
  void GoToBackground();
  void MoveClock();
  void Restart();
  void Resize();

  // Golf (random_player_golf.cpp).
  void PlayOn();
  void SwingWildly();
  void StrikeWell();

  GameHarness& game;
  Journal& journal;
  Random random;
  std::map<std::string, int> tries;  // By place and control.
  std::string scene;
  bool earnest = true;  // About this scene.
  int errands;
  int lag = 0;           // Frames until the backend's answers arrive.
  int deedsOffline = 0;  // Until the network is back.
};

}  // namespace pg::soak
