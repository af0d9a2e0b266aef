#pragma once

namespace pg {

class GameManagerShot;
struct Hud;
struct MainMenu;
struct Template;

void RegisterRaceScene();
// The menu's button, with the time until the next free entry.
void BuildRaceButton(MainMenu& menu);

// The parts of the scene.
void BuildRaceScreens(GameManagerShot& race);  // Entry and results, under one level bar.
void AdaptHudToRace(const Hud& hud, GameManagerShot& race);
void AddRaceIntro(GameManagerShot& race);
Template RaceSearchFailedPopup();

}  // namespace pg
