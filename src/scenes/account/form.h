#pragma once

#include "scenes/kit/kit.h"

namespace pg {

// The line in which a form answers. It keeps its room while empty, so that the buttons stay where they are.
inline Widget MessageLine(Widget form) { return form.Label("", style::kError).Named("Message").Height(52); }

// Enter in the field presses the button.
inline void Submits(Widget button, ui::InputField& field) {
  ui::Button& target = button.Get<ui::Button>();
  field.onSubmit.Listen(target, [&target] {
    if (target.interactable) target.Press();
  });
}

}  // namespace pg
