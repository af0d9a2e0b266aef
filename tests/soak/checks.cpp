/*
 * Checks what has to hold after any deed of the soak player, and leads a stuck player back to the
 * main menu. CheckSoundness only reads the state, while FindWayHome and FollowLesson play on by
 * tapping what can be reached and note it in the journal. A broken rule ends in GameHarness::Fail.
 * The game has to be made current with Game() before its singletons and services are read.
 */
#include "soak/checks.h"

#include <algorithm>
#include <map>

#include "engine/core/save_store.h"
#include "engine/ui/popup.h"
#include "game/play/game_manager.h"
#include "game/play/player.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "support/faulty_transport.h"
#include "support/pupil.h"

namespace pg::soak {
namespace {

// Errors that a poor or disconnected player can cause. Any other is a bug.
constexpr std::string_view kExpectedErrors[] = {"You Can't Pay The Fee", "Wrong Popup!",
                                                "Could not download AsyncGhost",
                                                "Signing in with the game platform failed"};

bool LeadsOut(const ui::Target& target) {
  return IsAnyOf(target, {"Close", "Back", "Home", "OK", "menu", "Main menu", "Leave", "Give up", "Continue", "Collect",
                          "Open", "Skip", "Accept", "Play as guest"});
}

void CheckProfile(GameHarness& game, const BigManager& profile) {
  const std::tuple<const char*, int> balances[] = {
      {save_key::kCoins, profile.coins}, {save_key::kDiamonds, profile.diamonds}, {save_key::kXp, profile.currentXP}};
  for (const auto& [key, held] : balances) {
    // The held value is also the fallback, so a balance that has not been saved yet passes. One
    // that was saved with another value does not.
    const int saved = ProfileSaveFile().Load(key, held);
    if (held < 0 || held != saved) game.Fail(fmt::format("{} is {}, and {} is saved", key, held, saved));
  }
  if (std::ssize(profile.myChests) > profile.maxChests) game.Fail("there are more chests than slots");
  // A set drops repeated names: for A, B, A it holds two against three in the list.
  if (std::set(profile.unlockedSkins.begin(), profile.unlockedSkins.end()).size() != profile.unlockedSkins.size()) {
    game.Fail("an item is owned twice");
  }
}

void CheckPopups(GameHarness& game) {
  std::set<std::string> open;
  for (const ui::Popup* popup : FindAll<ui::Popup>()) {
    const std::string& name = popup->Owner().name;
    // A popup that is still closing may overlap with its successor of the same name, so it is left
    // out and does not enter the set either.
    if (!popup->IsClosing() && !open.insert(name).second) game.Fail(name + " is open twice");
  }
}

}  // namespace

void CheckSoundness(GameHarness& game) {
  game.Game();
  if (BigManager::singleton) CheckProfile(game, *BigManager::singleton);
  CheckPopups(game);
  if (const GameManager* match = GameManager::singleton; match && match->ball) {
    // Written as a negated "less than" so that a position that is not a number fails too: every
    // comparison with NaN is false.
    if (!(glm::length(match->ball->Owner().Position()) < 1e4f)) game.Fail("the ball has left the world");
  } else if (!match && Service<Time>().scale != 1) {
    game.Fail("a match has left its time scale behind");
  }
  for (const std::string& error : game.LoggedErrors()) {
    // Only the beginning is compared, so an expected error may go on with details of its own.
    const auto isExpected = [&](std::string_view start) { return error.starts_with(start); };
    if (std::ranges::none_of(kExpectedErrors, isExpected)) game.Fail("an error was logged: " + error);
  }
}

// The name alone is not enough: the menu can be in place while its buttons are still covered or
// out of reach.
bool IsAtHome(GameHarness& game) { return PlaceOf(game) == "Main Menu" && game.CanTap("Classic"); }

void FollowLesson(GameHarness& game, Journal& journal) {
  const tutorialLesson lesson = TutorialManager1::singleton->currentLesson;
  journal.Note(game, fmt::format("follows lesson {}", static_cast<int>(lesson)));
  game.Resize({540, 960});
  for (const ui::Target& target : ui::HittableTargets()) {
    // One tap is the whole attempt. The controls on the screen may have changed after it, so the
    // old list is not used further.
    if (IsAnyOf(target, {"Resume", "LET'S GO", "Collect", "Continue"})) return game.TapAt(target.point);
  }
  // The pupil needs a ball and a lesson to act on. Otherwise half a second passes, so that the
  // caller's loop still moves on.
  const bool teaching = GameManager::singleton && GameManager::singleton->ball && lesson != tutorialLesson::finished;
  teaching ? Pupil(game).DoAsAsked() : game.Run(0.5f);
}

void FindWayHome(GameHarness& game, Journal& journal) {
  constexpr int kGlances = 400;
  constexpr float kSecondsPerGlance = 0.5f;
  // A way out gets that many tries, and that many glances to appear, before anything else is tried.
  constexpr int kTries = 6;
  constexpr int kPatience = 20;

  game.online = true;
  game.Network().Heal();
  // A landscape window shows a page in part, and the way home is looked for among what can be tapped at once.
  game.Resize({540, 960});
  std::map<std::string, int> tries;
  for (int glance = 0, idle = 0; glance < kGlances; ++glance, ++idle) {
    if (IsAtHome(game)) return;
    if (TutorialManager1::singleton) {
      FollowLesson(game, journal);
      continue;
    }
    const std::string place = PlaceOf(game);
    const auto wear = [&](const ui::Target& target) {
      // A way out starts at 0 and any other control at 6, so the ways out are used up first. The
      // place is part of the key: "Back" on one screen does not wear out "Back" on another.
      return tries[place + NameOf(target)] + (LeadsOut(target) ? 0 : kTries);
    };
    const auto targets = ui::HittableTargets();
    const auto best = std::ranges::min_element(targets, {}, wear);
    // A wear below 6 can only be a way out with tries left. Anything else waits until 20 glances,
    // about 10 seconds, have passed without a tap.
    if (best != targets.end() && (wear(*best) < kTries || idle >= kPatience)) {
      ++tries[place + NameOf(*best)];
      journal.Note(game, "towards home by " + NameOf(*best));
      game.TapAt(best->point);
      idle = 0;
    } else if (idle == kPatience - 2) {
      journal.Note(game, "towards home by the back key");
      game.Press(Key::Back);
    }
    game.Run(kSecondsPerGlance);
  }
  game.Fail("there is no way to the main menu");
}

}  // namespace pg::soak
