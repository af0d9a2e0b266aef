#pragma once

#include <string>

#include "support/game_harness.h"

// Ways into the main menu, by touches. Those that sign in give the player's user id.
namespace pg {

inline constexpr char kTestPassword[] = "correct horse 9";

// Starts a device on which the privacy question has been answered and the tutorial played.
void StartAtMainMenu(GameHarness& game);

std::string SignInAsGuest(GameHarness& game);
// The address is "<name>@example.org". Registering brings 50 diamonds.
std::string RegisterByEmail(GameHarness& game, const std::string& name);
std::string LogInByEmail(GameHarness& game, const std::string& name);

// From the username popup on, up to the last tap.
void ChooseUsername(GameHarness& game, const std::string& name);
void FillRegistration(GameHarness& game, const std::string& name);
// From the sign-in popup on, up to the last tap.
void FillLogin(GameHarness& game, const std::string& name);

// As a password reset on another device does. A device that is online hears of it at its next request.
void EndEverySession(GameHarness& game, const std::string& id);

// Makes two registered players friends, past the interface.
void Befriend(GameHarness& game, const std::string& oneId, const std::string& otherId);

}  // namespace pg
