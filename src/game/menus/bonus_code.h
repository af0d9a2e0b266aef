/*
 * Holds the popup's input field, its error line and the two flags that CheckCode raises when it
 * sends a code.
 */
#pragma once

#include "engine/core/component.h"

namespace pg {

namespace ui {
class InputField;
class Text;
}  // namespace ui

class PopupEnterBonuscode : public Component {
 public:
  Ref<ui::InputField> bonusInputfield;
  Ref<ui::Text> errorText;
  bool currentlyChecking = false;
  bool loadingOpen = false;

  void CheckCode();
};

}  // namespace pg
