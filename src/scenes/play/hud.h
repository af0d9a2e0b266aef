#pragma once

#include "scenes/kit/widget.h"

namespace pg {

class CanvasGameplay;
class IngamePopup;
class SwingDisplay;

// The interface during a hole. A mode adds its own things to `controls`, or to `canvas` if they are to stay while the
// controls are hidden.
struct Hud {
  Widget canvas;
  CanvasGameplay& buttons;
  Widget controls;  // The manager's `gameplayCanvas`.
  Widget menuButton;
  Widget counterTitle;  // "Strokes"
  Widget counter;
  Widget best;
  Widget shootButton;
  Widget turnButtons;
  Widget itemBar;  // The time that the ball's item has left.
  SwingDisplay& swingDisplay;

  // For a scene with hints of its own.
  void HideHint() const;
};

Hud BuildHud();
IngamePopup& BuildRecordPopups();

// The popup behind the menu button. It pauses any match but a race for as long as it is open.
void BuildGameMenu(Object& root);

// Makes a button leave the course for the main menu.
Widget LeadsToMenu(const Widget& button);

}  // namespace pg
