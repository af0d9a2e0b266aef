#pragma once

#include "engine/core/object.h"

namespace pg {

struct MainMenu;
class Widget;

// The settings screen and its button.
void BuildSettings(MainMenu& menu);

// The hidden entry, which is the player's name on the home screen, and the test panel under the settings.
void BuildDeveloperTools(MainMenu& menu, const Widget& settingsList);
// Lets an administrator choose the start slot of the race that is being set up.
void AddStartSlotPanel(const Widget& screen);
Widget AddRecordingScreen(const MainMenu& menu);
Template LogViewerTemplate();

}  // namespace pg
