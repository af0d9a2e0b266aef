#pragma once

#include "scenes/kit/widget.h"

// What a screen starts from. Children of a frame go into its padded column.
namespace pg {

// Sort orders: screens 0, overlays 50, popups 100, the message banner 200.
Widget NewCanvas(std::string name, int sortOrder = 0);
Widget MakeCanvas(Object& root, int sortOrder = 0);
// Lets a canvas span a landscape window at least `leastWidth()` canvas units wide in place of the upright column, and
// has `arrange` lay it out for each width that it gets there, or for the column with 0.
void SpanInLandscape(const Widget& canvas, std::function<float()> leastWidth, std::function<void(float width)> arrange);
// A canvas that stands in the world, `size` canvas units large and `worldWidth` wide.
Widget MakeWorldCanvas(Object& root, Vec2 size, float worldWidth);

// A whole screen on a navy backdrop: room for the level bar, a title, the column, and a footer with the back button.
struct ScreenFrame : Widget {
  // Without `onBack` there is no back button.
  ScreenFrame(Object& root, std::string title, std::function<void()> onBack = nullptr);

  Widget backdrop;  // Hide it to let the scene show.
  Widget title;
  Widget footer;  // A row; what is added lines up on the right.
  Widget back;    // Named "Back".
};

// A light card under a ribbon, in the middle of a dimmed window. It is as tall as its content.
struct CardFrame : Widget {
  CardFrame(Object& root, std::string title, const ui::PanelStyle& ribbon = style::kInfo);

  Widget card;
  Widget title;
  Widget close;  // The cross, named "Close"; hidden unless the frame below says otherwise.
  Widget below;  // A column under the card, for a big button.
};

enum class Closing {
  kByPlayer,  // Has the cross.
  kByGame,    // Only its own buttons or the game close it.
};

// Makes a ui::Popup of a template's root.
CardFrame PopupCard(Object& root, std::string title, Closing closing = Closing::kByPlayer,
                    const ui::PanelStyle& ribbon = style::kInfo);

// For an overlay, which slides by its local y while the dimming stays and fades. With `onClose` it has the cross.
CardFrame OverlayCard(Object& root, std::string title, std::function<void()> onClose = nullptr,
                      const ui::PanelStyle& ribbon = style::kInfo);

}  // namespace pg
