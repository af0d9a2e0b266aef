#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/style.h"

namespace pg {
enum class Key;
}

namespace pg::ui {

struct Letter;

// One line of editable text. Tab moves on to the next field, Control+V pastes and Control+A selects everything.
class InputField : public Control {
 public:
  std::string text;  // May be set at any time, also by a listener; that raises no event.
  std::string placeholder;
  bool password = false;
  size_t maxLength = 128;  // In characters.
  TextStyle style;
  float padding = 28;

  Event<> onChanged;  // After each edit by the player.
  Event<> onEndEdit;  // When it loses the focus.
  Event<> onSubmit;   // On Enter, after onEndEdit.

  void Focus();
  bool HasFocus() const;
  // What a player sees in it: the text, its dots, or the placeholder.
  std::string ShownText() const;

  void Draw(Painter& painter, const DrawState& state) override;
  void OnRelease(bool tapped) override;
  void OnPress(Vec2 point) override { pressedAt = point.x; }

 private:
  friend class Interface;

  void ReadKeys();
  void ScrollToCaret(const std::vector<Letter>& letters, float room);
  void Insert(std::u32string& codes, const std::string& typed);
  void Edit(std::u32string& codes, Key key);
  std::vector<Letter> Letters() const;

  size_t caret = 0;  // In characters.
  bool allSelected = false;
  float scrolled = 0;  // How much of the text is hidden on the left.
  float sinceEdit = 0;
  float pressedAt = 0;
};

}  // namespace pg::ui
