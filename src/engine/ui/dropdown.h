#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace pg::ui {

class Popup;
class Text;

// A button that shows one of several options and, when tapped, opens a popup with all of them.
class Dropdown : public Button {
 public:
  std::vector<std::string> options;
  int value = 0;         // The index of the chosen option.
  Event<int> onChanged;  // By the player.

  Ref<Text> label;
  // Makes a popup of `root`, with a control for each option that calls Choose.
  std::function<void(Object& root, Dropdown& dropdown)> buildList;

  void Choose(int index);

 private:
  void OnTapped() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  Ref<Popup> list;
};

}  // namespace pg::ui
