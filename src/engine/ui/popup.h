#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace pg::ui {

// The root of a popup. It covers the window, so nothing beneath it can be touched. It moves in real time, also while
// the game is stopped.
class Popup : public Control {
 public:
  Ref<Rect> card;  // Pops in and out, while the whole popup fades.
  bool closeOnOutsideTap = false;
  Event<> onClosed;  // When it starts to close.

  // Fades it out and destroys it. From now on it takes no taps and no search finds it.
  void Close();
  bool IsClosing() const { return closing; }

  bool IsBusy() const override { return closing || shown < 1; }
  void OnPress(Vec2 point) override;
  void OnRelease(bool tapped) override;
  void OnLaidOut() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Show();

  float shown = 0;
  bool closing = false;
  bool pressedOutside = false;
  Vec2 placedIn{0};  // The window size that its canvas was last scrolled for, to show it.
};

// Opens popups from a template. Each is named as the template, followed by "(Clone)".
class PopupOpener : public Component {
 public:
  explicit PopupOpener(Template popupTemplate = {}) : popupTemplate(std::move(popupTemplate)) {}

  Template popupTemplate;
  Ref<Object> canvas;       // Unset: the scene's popup canvas, in front of its screens.
  Ref<Popup> currentPopup;  // The one opened last.

  void OpenPopup();
};

// Opens a popup without an opener; `configure` runs before its creation handlers. Null, with an error in the log, when
// the template is not set. A template without a Popup gets one.
Ref<Popup> OpenPopup(const Template& popupTemplate, std::function<void(Object&)> configure = nullptr,
                     Object* canvas = nullptr);
void CloseAllPopups();

}  // namespace pg::ui
