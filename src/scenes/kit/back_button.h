#pragma once

#include "engine/ui/back_key.h"
#include "scenes/kit/widget.h"

namespace pg {

// Lets the back key press the button too.
inline Widget WithBackKey(const Widget& button) {
  button.Add<ui::PressedByBackKey>();
  return button;
}

// The arrow that leaves a screen, named "Back".
inline Widget AddBackButton(const Widget& parent) { return WithBackKey(parent.IconButton("arrow_back").Named("Back")); }

}  // namespace pg
