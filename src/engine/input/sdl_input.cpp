/*
 * Translates SDL's event queue into calls on an Input that the caller owns, and hands back the few
 * events that concern the whole app. Poll first passes the game's wishes on to SDL, then drains
 * the queue; Handle sorts each event by type and gives it to a helper or straight to the Input.
 * Mouse and finger positions leave here with y growing upwards from the bottom of the screen, so
 * they depend on the Input's screen size. Window events and app events share one paused flag, so
 * either kind can pause or resume.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/input/input.h"

namespace pg {
namespace {

// Cannot clash with a finger, since HandleFinger makes ids of 0 and above.
constexpr int kMouseTouch = -1;

// Goes by keycode, so letters follow the keyboard layout, not the position of the key. Left and
// right modifiers share one Key, as do Escape and Android's back button.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    case SDLK_e: return Key::E;
    case SDLK_q: return Key::Q;
    case SDLK_s: return Key::S;
    case SDLK_v: return Key::V;
    case SDLK_w: return Key::W;
    default: return std::nullopt;
  }
}

// The instance id of the first sensor of that type, opened, or -1.
int OpenSensor(SDL_SensorType type) {
  // The type is checked first, so no other sensor is opened. Sensor events carry the instance id,
  // not the index i, hence the conversion.
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == type && SDL_SensorOpen(i)) return SDL_SensorGetDeviceInstanceID(i);
  }
  return -1;
}

// Mouse events count in window units, which are not pixels on a dense display.
float PixelsPerUnit(Uint32 windowId, const Input& input) {
  int height = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, nullptr, &height);
  // A screen of 1600 pixels in a window of 800 units gives 2. A window that is gone or has no
  // height gives 1, which also avoids a division by zero.
  return height > 0 ? input.ScreenSize().y / static_cast<float>(height) : 1;
}

}  // namespace

SdlInput::SdlInput(Input& input, std::optional<Sensors> given) : input(input) {
  // A finger and the mouse are both touches here, so SDL must not report either one twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Makes Android's back button arrive as SDLK_AC_BACK, which KeyOf maps, instead of leaving the
  // app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

  sensorsStarted = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
  // Ids from the caller are taken even if the sensor subsystem did not start; otherwise both stay
  // -1 in that case.
  if (given) {
    sensors = *given;
  } else if (sensorsStarted) {
    sensors = {OpenSensor(SDL_SENSOR_GYRO), OpenSensor(SDL_SENSOR_ACCEL)};
  }
  // Until the first sensor event, the readings are those of a phone that lies still with its
  // screen up.
  if (sensors.gyroscope >= 0) input.FeedRotationRate({0, 0, 0});
  if (sensors.accelerometer >= 0) input.FeedAcceleration({0, 0, -1});

  input.clipboard.read = [] {
    // SDL allocates the text, so SDL_free must release it. The null check matters because a
    // std::string cannot be built from a null pointer.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return std::string(text ? text.get() : "");
  };
}

SdlInput::~SdlInput() {
  // The Input must outlive this object, and is left without a reader that calls into SDL.
  input.clipboard = {};
  if (sensorsStarted) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

std::vector<AppEvent> SdlInput::Poll() {
  // Comes before the events, so that a wish from the last frame already holds when SDL gathers new
  // ones.
  CarryOutWishes();
  std::vector<AppEvent> appEvents;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Keeps the order of arrival; one call may return a Pause followed by a Resume.
    if (const AppEvent meaning = Handle(event); meaning != AppEvent::None) appEvents.push_back(meaning);
  }
  return appEvents;
}

void SdlInput::CarryOutWishes() {
  // Compares with SDL's own state, so that SDL is called only on a change. The cursor below is
  // compared with the last mode asked for instead.
  if (input.wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
    input.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  if (input.lockCursor != cursorLocked) {
    cursorLocked = input.lockCursor;
    SDL_SetRelativeMouseMode(cursorLocked ? SDL_TRUE : SDL_FALSE);
  }
}

AppEvent SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return AppEvent::Quit;
    case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
    case SDL_WINDOWEVENT: return HandleWindow(event);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
    case SDL_MOUSEWHEEL: input.FeedWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event); break;
    case SDL_TEXTINPUT: input.FeedText(event.text.text); break;
    case SDL_SENSORUPDATE: HandleSensor(event); break;
    default: break;
  }
  return AppEvent::None;
}

AppEvent SdlInput::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    // A minimized window may come back maximized. Maximizing a window that is not paused changes
    // nothing, as SetPaused ignores it.
    case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
    // Losing the focus alone does not pause the app.
    case SDL_WINDOWEVENT_FOCUS_LOST: input.FeedFocusLost(); break;
    // The game may ask first. SDL_QUIT comes from elsewhere, a signal or the end of the session, and cannot wait.
    case SDL_WINDOWEVENT_CLOSE: input.FeedCloseRequest(); break;
    default: break;
  }
  return AppEvent::None;
}

AppEvent SdlInput::SetPaused(bool pause) {
  // The same change may be reported by the app and by the window; only the first report gets
  // through.
  if (pause == paused) return AppEvent::None;
  paused = pause;
  input.FeedFocusLost();
  return pause ? AppEvent::Pause : AppEvent::Resume;
}

void SdlInput::HandleMouse(const SDL_Event& event) {
  // Motion and button events hold the window id at the same place, so reading it through motion is
  // right for both.
  const float scale = PixelsPerUnit(event.motion.windowID, input);
  // SDL counts y down from the top. With a screen height of 1600 and a scale of 2, y = 100 becomes
  // 1600 - 200 = 1400.
  const auto toScreen = [&](int x, int y) { return glm::vec2(0, input.ScreenSize().y) + glm::vec2(x, -y) * scale; };
  if (event.type == SDL_MOUSEMOTION) {
    const glm::vec2 position = toScreen(event.motion.x, event.motion.y);
    input.FeedMouseMove(position, glm::vec2(event.motion.xrel, -event.motion.yrel) * scale);
    // The mouse is a touch only while the left button is down; without it, a move is just a mouse
    // move.
    if (event.motion.state & SDL_BUTTON_LMASK) input.FeedTouchMove(kMouseTouch, position);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const glm::vec2 position = toScreen(event.button.x, event.button.y);
    event.type == SDL_MOUSEBUTTONDOWN ? input.FeedTouchDown(kMouseTouch, position)
                                      : input.FeedTouchUp(kMouseTouch, position);
  }
}

void SdlInput::HandleFinger(const SDL_Event& event) {
  // Keeps the low 31 bits of SDL's 64-bit id, so the result fits an int and is never negative.
  const auto id = static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
  // SDL gives fingers as shares of the window, from the top. On a screen 2000 high, y = 0.25
  // becomes 0.75 * 2000 = 1500.
  const glm::vec2 position = glm::vec2(event.tfinger.x, 1 - event.tfinger.y) * input.ScreenSize();
  if (event.type == SDL_FINGERDOWN) input.FeedTouchDown(id, position);
  if (event.type == SDL_FINGERMOTION) input.FeedTouchMove(id, position);
  if (event.type == SDL_FINGERUP) input.FeedTouchUp(id, position);
}

void SdlInput::HandleKey(const SDL_Event& event) {
  const std::optional<Key> key = KeyOf(event.key.keysym.sym);
  // SDL repeats the key down event while a key is held, and the repeats are passed on too.
  if (key) event.type == SDL_KEYDOWN ? input.FeedKeyDown(*key) : input.FeedKeyUp(*key);
}

void SdlInput::HandleSensor(const SDL_Event& event) {
  // The first three values are x, y and z. A phone lying flat, screen up, reads about (0, 0,
  // 9.81), which is fed as (0, 0, -1).
  const glm::vec3 reading{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]};
  if (event.sensor.which == sensors.gyroscope) input.FeedRotationRate(reading);
  // SDL reports the push against gravity, in metres per second squared.
  if (event.sensor.which == sensors.accelerometer) input.FeedAcceleration(-reading / SDL_STANDARD_GRAVITY);
}

}  // namespace pg
