/*
 * Collects raw touches, keys and sensor readings and turns them into a steady picture for each
 * frame. Key presses, strokes, text and wheel gather in `next`, and touch events in a queue, until
 * `BeginFrame` moves them to the side that the game reads. The same call then feeds the simulated
 * phone, as long as no real sensor has reported, and turns the attitude by the frame's rotation.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace pg {

void Input::ClaimTouch(int id) {
  if (Touch* touch = FindTouch(id)) touch->claimed = true;
}

bool Input::KeyPressed(Key key) const { return std::ranges::count(now.pressed, key) > 0; }

glm::vec2 Input::KeyAxes() const {
  // Two keys for one direction count once, and opposite ones cancel: Right with D gives 1, Right
  // with A gives 0.
  const auto either = [this](Key a, Key b) { return KeyHeld(a) || KeyHeld(b) ? 1.0f : 0.0f; };
  return {either(Key::Right, Key::D) - either(Key::Left, Key::A), either(Key::Up, Key::W) - either(Key::Down, Key::S)};
}

glm::vec3 Input::RotationRate() const { return UsesSimulatedPhone() ? phone.RotationRate() : rotationRate; }

glm::vec3 Input::Acceleration() const { return UsesSimulatedPhone() ? phone.Acceleration() : acceleration; }

void Input::FeedTouchDown(int id, glm::vec2 position) { touchEvents.push_back({id, TouchPhase::Began, position}); }

void Input::FeedTouchMove(int id, glm::vec2 position) { touchEvents.push_back({id, TouchPhase::Held, position}); }

void Input::FeedTouchUp(int id, glm::vec2 position) {
  // Clamping leaves a point on the screen unchanged, edges included. At 540 by 960, a release at
  // (-3, 500) clamps to (0, 500), differs, and so cancels.
  const bool inside = position == glm::clamp(position, glm::vec2(0), screenSize);
  touchEvents.push_back({id, inside ? TouchPhase::Ended : TouchPhase::Cancelled, position});
}

void Input::FeedTouchCancel(int id) { touchEvents.push_back({id, TouchPhase::Cancelled, {}}); }

void Input::FeedMouseMove(glm::vec2 position, glm::vec2 motion) {
  pointer = position;
  next.mouseMotion += motion;
}

void Input::FeedKeyDown(Key key) {
  // `insert` tells a new press from a repeat: a repeat adds a stroke but no press. A key tapped
  // between two frames still counts as pressed, though not as held.
  if (keysDown.insert(key).second) next.pressed.push_back(key);
  next.strokes.push_back(key);
}

void Input::FeedFocusLost() {
  // Queued events go first; otherwise a waiting release could still end a touch normally before
  // its cancellation.
  touchEvents.clear();
  for (const Touch& touch : touches) FeedTouchCancel(touch.id);
  keysDown.clear();
  next.focusLost = true;
}

void Input::FeedRotationRate(glm::vec3 radiansPerSecond) {
  realGyroscope = true;
  rotationRate = radiansPerSecond;
}

void Input::FeedAcceleration(glm::vec3 g) {
  realAccelerometer = true;
  acceleration = g;
}

void Input::BeginFrame(float dt) {
  now = std::exchange(next, {});
  heldKeys = keysDown;
  // Must come after `now` and `heldKeys` are set and before `Controls`, which reads all three.
  AdvanceTouches();
  if (UsesSimulatedPhone()) phone.Advance(Controls(), dt);
  // Multiplying on the right turns about the device's own axes; normalizing stops rounding errors
  // from adding up.
  attitude = glm::normalize(attitude * glm::quat(RotationRate() * dt));
}

Touch* Input::FindTouch(int id) {
  const auto found = std::ranges::find(touches, id, &Touch::id);
  return found == touches.end() ? nullptr : &*found;
}

void Input::AdvanceTouches() {
  std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Held;
    touch.delta = {};
  }
  for (; !touchEvents.empty(); touchEvents.pop_front()) {
    const TouchEvent& event = touchEvents.front();
    Touch* touch = FindTouch(event.id);
    // The beginning and the end of a touch each get a frame of their own; what follows them waits.
    if (touch && touch->phase != TouchPhase::Held) break;
    if (!touch && event.phase == TouchPhase::Began) {
      touches.push_back({.id = event.id, .position = event.position, .start = event.position});
      pointer = event.position;
    } else if (touch && event.phase != TouchPhase::Began) {
      touch->phase = event.phase;
      // A cancellation may carry no position, so the last one stands.
      if (event.phase == TouchPhase::Cancelled) continue;
      touch->delta += event.position - touch->position;
      pointer = touch->position = event.position;
    }
  }
}

float PortraitHeight(glm::vec2 screen) {
  constexpr float kUpright = 16.f / 9;
  // A 1920 by 1080 screen gives 1920, and so does one of 1080 by 2400, where the width sets the
  // limit.
  return screen.x > screen.y ? screen.y * kUpright : std::min(screen.x * kUpright, screen.y);
}

PhoneControls Input::Controls() const {
  PhoneControls controls{.abort = now.focusLost};
  if (!wantsText) {
    controls.drawKey = KeyHeld(Key::Space);
    controls.roll = KeyAxes().x;
  }
  if (const Touch* touch = PrimaryTouch(); touch && !touch->claimed) {
    // Y points up, so dragging down is positive: 240 pixels down on 540 by 960 gives 0.25.
    controls.drag = (touch->start.y - touch->position.y) / PortraitHeight(screenSize);
    controls.released = touch->phase == TouchPhase::Ended;
    controls.abort |= touch->phase == TouchPhase::Cancelled;
  }
  return controls;
}

}  // namespace pg
