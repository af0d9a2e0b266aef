#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/ui/fonts.h"
#include "engine/ui/scene_transition.h"

namespace pg {
struct Touch;
}

namespace pg::ui {

class Canvas;
class Control;
class InputField;
class Painter;

// The service that lays out all canvases and hands them touches, wheel and keys. It needs `Input`, latched earlier in
// the frame.
class Interface : public System {
 public:
  // Lays everything out now; that also happens once in each frame.
  void Refresh();
  void Draw(Painter& painter, const Mat4* worldToClip);

  // Whether popups, lists and the curtain between scenes have come to rest.
  bool IsSettled() const;
  bool IsTransitioning() const { return destination.has_value(); }

  Fonts& GetFonts() { return fonts; }
  Object& PopupCanvas();
  void StartTransition(SceneTransition::Target scene);
  InputField* Focused() const;
  void SetFocus(InputField* field);

 private:
  // The one touch that the interface follows.
  struct Gesture {
    int touchId;
    Ref<Object> hit;
    Ref<Control> control;
    bool dragging = false;
    bool takenAsDrag = false;
    Ref<Canvas> scrolled;  // The canvas that the drag moves, which no control took.
    float scrollStart = 0;
  };

  void OnInput() override;
  void OnSettle() override;
  void OnSceneUnloaded() override;

  void Press(const Touch& touch);
  void Move(const Touch& touch);
  void Release(const Touch* touch);
  void TurnWheel(Vec2 pixel, Vec2 notches);
  void Type();
  void MoveCurtain();

  Fonts fonts;
  Ref<Object> popupCanvas;
  std::optional<Gesture> gesture;
  Ref<InputField> focus;
  std::optional<SceneTransition::Target> destination;
  float curtain = 0;  // 1 hides the window.
};

}  // namespace pg::ui
