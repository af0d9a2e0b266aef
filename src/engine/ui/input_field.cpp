/*
 * Edits one line of text for the player. While a field has the focus, Interface calls ReadKeys,
 * which decodes the text into characters, applies keys and typed text to that copy, and stores it
 * back before raising the event. The caret counts characters, not bytes, and Draw scrolls the line
 * so that the caret stays in view.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"
#include "engine/ui/query.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace pg::ui {
namespace {

constexpr char32_t kDot = 0x2022;
constexpr float kCaretWidth = 4;

// Leaves out what has no shape of its own, so that each character is one letter.
bool IsPrintable(char32_t code) { return code >= ' ' && !(code >= 0x7f && code < 0xa0) && code != 0x200b; }

float EmsBefore(const std::vector<Letter>& letters, size_t index) {
  float ems = 0;
  for (size_t i = 0; i < std::min(index, letters.size()); ++i) ems += letters[i].advance;
  return ems;
}

// Going round: with fields C, B, A from front to back, A leads to B, B to C and C back to A. A
// field not in the list leads to A.
InputField* FieldAfter(const InputField& field) {
  std::vector<InputField*> fields;  // Front to back, so the next one in reading order comes before.
  for (const Target& target : HittableTargets()) {
    if (auto* other = dynamic_cast<InputField*>(target.control.Get())) fields.push_back(other);
  }
  if (fields.empty()) return nullptr;
  const auto own = std::find(fields.begin(), fields.end(), &field);
  return own == fields.begin() ? fields.back() : *(own - 1);
}

}  // namespace

void InputField::Focus() {
  caret = DecodeUtf8(text).size();
  allSelected = false;
  sinceEdit = 0;
  Service<Interface>().SetFocus(this);
}

bool InputField::HasFocus() const { return Service<Interface>().Focused() == this; }

std::string InputField::ShownText() const {
  if (text.empty()) return placeholder;
  // One dot for each character, so the caret means the same place in the dots as in the text.
  return password ? EncodeUtf8(std::u32string(DecodeUtf8(text).size(), kDot)) : text;
}

std::vector<Letter> InputField::Letters() const {
  return ReadLetters(ShownText(), /*rich=*/false, Service<Interface>().GetFonts());
}

void InputField::OnRelease(bool tapped) {
  if (!tapped) return;
  const bool hadFocus = HasFocus();
  Focus();
  // The tap that brings the focus leaves the caret at the end; only a further tap places it.
  if (!hadFocus || text.empty()) return;
  float ems = (pressedAt - GetRect().LocalArea().min.x - padding + scrolled) / style.size;
  caret = 0;
  for (const Letter& letter : Letters()) {
    // Passing the middle of a letter puts the caret behind it. With advances of 0.5, a tap at 0.8
    // ems passes 0.25, then 0.3 is left and passes again: caret 2.
    caret += ems > letter.advance / 2;
    ems -= letter.advance;
  }
}

void InputField::ReadKeys() {
  const Input& input = Service<Input>();
  sinceEdit += Service<Time>().unscaledDelta;
  std::u32string codes = DecodeUtf8(text);
  const std::u32string before = codes;
  // The text may have been replaced by a shorter one since the last frame.
  caret = std::min(caret, codes.size());
  for (const Key key : input.KeyStrokes()) Edit(codes, key);
  // With Control held, the V of a paste must not be typed as well.
  if (!input.KeyHeld(Key::Control)) Insert(codes, input.TypedText());
  if (codes != before) {
    // Stored before the event, so listeners read the new text and may replace it.
    text = EncodeUtf8(codes);
    onChanged.Raise();
  }

  if (input.KeyPressed(Key::Enter)) {
    // Dropping the focus raises onEndEdit, which has to come before onSubmit.
    Service<Interface>().SetFocus(nullptr);
    onSubmit.Raise();
  } else if (InputField* next = input.KeyPressed(Key::Tab) ? FieldAfter(*this) : nullptr) {
    next->Focus();
  }
}

void InputField::Insert(std::u32string& codes, const std::string& typed) {
  for (const char32_t code : DecodeUtf8(typed)) {
    if (!IsPrintable(code)) continue;
    // The selection goes only once something printable arrives, and before the length check, so a
    // full field can be typed over.
    if (allSelected) Edit(codes, Key::Delete);
    if (codes.size() >= maxLength) break;
    codes.insert(caret++, 1, code);
    sinceEdit = 0;
  }
}

void InputField::Edit(std::u32string& codes, Key key) {
  const Input& input = Service<Input>();
  const bool control = input.KeyHeld(Key::Control);
  if (key == Key::A && control) allSelected = !codes.empty();
  if (key == Key::V && control) Insert(codes, input.clipboard.read());
  if ((key == Key::Backspace || key == Key::Delete) && allSelected) {
    // The switch below then finds nothing left to erase, which is harmless at position 0.
    codes.clear();
    caret = 0;
  }
  switch (key) {
    case Key::Backspace:
      if (caret > 0) codes.erase(--caret, 1);
      break;
    case Key::Delete: codes.erase(caret, 1); break;
    case Key::Left: caret -= caret > 0; break;
    case Key::Right: caret += caret < codes.size(); break;
    case Key::Home: caret = 0; break;
    case Key::End: caret = codes.size(); break;
    // Leaves before the selection is dropped, or Control+A would undo itself.
    default: return;
  }
  allSelected = false;
  sinceEdit = 0;
}

void InputField::ScrollToCaret(const std::vector<Letter>& letters, float room) {
  const float caretX = HasFocus() && !text.empty() ? EmsBefore(letters, caret) * style.size : 0;
  const float overhang = std::max(0.f, EmsBefore(letters, letters.size()) * style.size - room);
  // Moves no further than needed: with room for 200, a caret at 260 and text 300 wide, 0 becomes
  // 60. The overhang closes the gap after deleting. Without focus, the line returns to its start.
  scrolled = std::min(std::clamp(scrolled, caretX - room, caretX), overhang);
}

void InputField::Draw(Painter& painter, const DrawState& state) {
  Area line = GetRect().LocalArea().Inset({padding, 0});
  if (line.Empty()) return;
  const std::vector<Letter> letters = Letters();
  ScrollToCaret(letters, line.Size().x);

  DrawState inside = state;
  // Wider by a caret on both sides, so that it is not cut off at the ends.
  inside.clip = state.clip.Within(state.projection.ToScreen(line.Inset({-kCaretWidth, 0})));
  line.min.x -= scrolled;
  const auto mark = [&](float from, float to, Color color) {
    const float y = line.Center().y, half = style.size * 0.6f;
    painter.DrawPanel(inside, {{line.min.x + from, y - half}, {line.min.x + to, y + half}}, {color});
  };
  const TextBlock block{{{letters, EmsBefore(letters, letters.size())}}, style.size};
  if (HasFocus() && allSelected) mark(0, block.Width(), WithAlpha(style.color, 0.25f));

  TextStyle shown = style;
  shown.align = Align::kLeft;
  if (text.empty()) shown.color.a *= 0.4f;
  painter.DrawText(inside, line, block, shown);

  const float caretX = text.empty() ? 0 : EmsBefore(letters, caret) * style.size;
  // Shown for the first 0.6 of each second since the last edit, so it stays on during typing.
  if (HasFocus() && std::fmod(sinceEdit, 1.f) < 0.6f)
    mark(caretX - kCaretWidth / 2, caretX + kCaretWidth / 2, style.color);
}

}  // namespace pg::ui
