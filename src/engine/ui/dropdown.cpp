/*
 * A tap opens the popup, its controls report through Choose, and the label follows `value` on each
 * late update.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/popup.h"
#include "engine/ui/text.h"

namespace pg::ui {

void Dropdown::Choose(int index) {
  if (list) list->Close();
  // The value is stored before listeners run, and choosing it again raises nothing.
  if (std::exchange(value, index) != index) onChanged.Raise(value);
}

void Dropdown::OnTapped() {
  if (buildList) list = OpenPopup({"Dropdown List", [this](Object& root) { buildList(root, *this); }});
}

void Dropdown::OnLateUpdate() {
  if (label) label->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  if (list) list->Close();
}

}  // namespace pg::ui
