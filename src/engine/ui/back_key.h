#pragma once

#include "engine/core/component.h"

// What the back key does is decided by whatever is in front, and one press does one thing.
namespace pg::ui {

// While it is enabled, the back key presses the button of its object, provided that a finger could reach it too, if
// need be once the page that a landscape window scrolls is brought to it.
class PressedByBackKey : public Component {};

// Gets the back key when no button takes it and nothing covers its object, which is a whole screen.
class BackKeyFallback : public Component {
 public:
  virtual void OnBackKey() = 0;
};

// The interface calls it for each press.
void AnswerBackKey();

// May answer the window's close request while it is enabled, for instance by asking the player first.
class CloseRequestHandler : public Component {
 public:
  // False leaves the request to the next handler, and without one the app quits.
  virtual bool OnCloseRequest() = 0;
};

// The interface calls it for each close request.
void AnswerCloseRequest();

}  // namespace pg::ui
