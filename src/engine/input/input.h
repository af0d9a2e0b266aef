#pragma once

#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/input/simulated_phone.h"

namespace pg {

// clang-format off
enum class Key {
  Back,  // The phone's back button; Escape on a desktop.
  Space, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control,
  A, D, E, Q, S, V, W,
};
// clang-format on

enum class TouchPhase {
  Began,
  Held,
  Ended,
  Cancelled,  // Ended without meaning anything: let go outside the window, or the app lost the focus.
};

// A finger or the left mouse button. Screen pixels, origin at the bottom left, Y up.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0};
  glm::vec2 delta{0};  // Since the previous frame.
  glm::vec2 start{0};
  bool claimed = false;  // The interface took it, so it neither turns a camera nor swings the phone.

  bool IsDown() const { return phase == TouchPhase::Began || phase == TouchPhase::Held; }
};

struct Clipboard {
  std::function<std::string()> read = [] { return std::string(); };
};

// Pixels that stand for the height of a phone held upright on a screen of this size: its height in portrait, and in
// landscape the height of an upright screen of 9 by 16 whose short side it shares. A drag is measured against it, and
// an interface that keeps its size in landscape is scaled by it.
float PortraitHeight(glm::vec2 screen);

// The only door for touches, keys, text and sensors. A window or a test feeds it; what was fed becomes visible at the
// next BeginFrame and stays the same for that whole frame.
class Input {
 public:
  // A touch is Began for one frame, then Held, then Ended or Cancelled for one frame, however quick it was.
  const std::vector<Touch>& Touches() const { return touches; }
  // The oldest touch, or null.
  const Touch* PrimaryTouch() const { return touches.empty() ? nullptr : &touches.front(); }
  void ClaimTouch(int id);

  // The mouse, also while no button is down, or the last finger.
  glm::vec2 Pointer() const { return pointer; }
  glm::vec2 MouseMotion() const { return now.mouseMotion; }  // Pixels this frame; goes on while the cursor is locked.
  glm::vec2 Wheel() const { return now.wheel; }              // Notches this frame; +Y is away from the player.

  bool KeyHeld(Key key) const { return heldKeys.contains(key); }
  bool KeyPressed(Key key) const;
  // Presses in order, with the repeats of a held key: what a text field edits with.
  const std::vector<Key>& KeyStrokes() const { return now.strokes; }
  const std::string& TypedText() const { return now.text; }  // UTF-8.
  bool BackPressed() const { return KeyPressed(Key::Back); }
  // The window's close button, this frame. The interface answers it (`ui::AnswerCloseRequest`).
  bool CloseRequested() const { return now.closeRequested; }
  // Arrow keys and WASD, each axis -1, 0 or 1.
  glm::vec2 KeyAxes() const;

  glm::vec2 ScreenSize() const { return screenSize; }

  bool HasGyroscope() const { return UsesSimulatedPhone() || realGyroscope; }
  glm::vec3 RotationRate() const;  // Radians per second about the device's axes.
  glm::quat Attitude() const { return attitude; }
  glm::vec3 Acceleration() const;  // In g; lying face up reads (0, 0, -1).
  // Takes the way the phone is held now as its pose at rest.
  void Recentre() { phone.Recentre(); }
  bool UsesSimulatedPhone() const { return !realGyroscope && !realAccelerometer; }
  const SimulatedPhone& Phone() const { return phone; }

  // Wishes of the game that the window carries out.
  bool wantsText = false;  // A text field has the focus: a phone shows its keyboard, and keys do not move the phone.
  bool lockCursor = false;
  Clipboard clipboard;

  void FeedTouchDown(int id, glm::vec2 position);
  void FeedTouchMove(int id, glm::vec2 position);
  void FeedTouchUp(int id, glm::vec2 position);
  void FeedTouchCancel(int id);
  void FeedMouseMove(glm::vec2 position, glm::vec2 motion);
  void FeedWheel(glm::vec2 notches) { next.wheel += notches; }
  void FeedKeyDown(Key key);
  void FeedKeyUp(Key key) { keysDown.erase(key); }
  void FeedText(const std::string& text) { next.text += text; }
  void FeedCloseRequest() { next.closeRequested = true; }
  // Lets go of every touch and key without effect.
  void FeedFocusLost();
  void SetScreenSize(glm::vec2 pixels) { screenSize = pixels; }
  // Real sensors. The first reading switches the simulated phone off; a reading holds until the next.
  void FeedRotationRate(glm::vec3 radiansPerSecond);
  void FeedAcceleration(glm::vec3 g);

  // `dt` is in real seconds.
  void BeginFrame(float dt);

 private:
  struct TouchEvent {
    int id;
    TouchPhase phase;
    glm::vec2 position;
  };
  struct FrameEvents {
    glm::vec2 mouseMotion{0};
    glm::vec2 wheel{0};
    std::vector<Key> pressed;
    std::vector<Key> strokes;
    std::string text;
    bool focusLost = false;
    bool closeRequested = false;
  };

  Touch* FindTouch(int id);
  void AdvanceTouches();
  PhoneControls Controls() const;

  std::deque<TouchEvent> touchEvents;
  std::vector<Touch> touches;
  FrameEvents now, next;
  std::set<Key> keysDown, heldKeys;
  glm::vec2 pointer{0};
  glm::vec2 screenSize{540, 960};

  bool realGyroscope = false;
  bool realAccelerometer = false;
  glm::vec3 rotationRate{0};
  glm::vec3 acceleration{0, 0, -1};
  glm::quat attitude{1, 0, 0, 0};
  SimulatedPhone phone;
};

}  // namespace pg
