/*
 * Pushes hand-built SDL events through SDL's own queue and checks the touches, sensor readings and
 * app events that come out. The builders fill one member of the SDL_Event union each. The
 * fixture's Frame pushes a batch, polls it and begins an input frame, so expectations read the
 * state of the frame just begun. Positions rest on the 400 by 800 screen set in the constructor.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/window.h"

namespace pg {
namespace {

using AppEvents = std::vector<AppEvent>;

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{.tfinger = {}};
  event.tfinger.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Reading(int sensor, glm::vec3 value) {
  SDL_Event event{.sensor = {}};
  event.sensor.type = SDL_SENSORUPDATE;
  event.sensor.which = sensor;
  for (int axis = 0; axis < 3; ++axis) event.sensor.data[axis] = value[axis];
  return event;
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
  SDL_Event event{.window = {}};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

class SdlEvents : public testing::Test {
 protected:
  static constexpr int kGyroscope = 7, kAccelerometer = 9;

  SdlEvents() {
    input.SetScreenSize({400, 800});
    Frame({});  // Whatever opening the window has caused.
  }

  AppEvents Frame(std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    const AppEvents result = sdl.Poll();
    input.BeginFrame(1.f / 60);
    return result;
  }

  Window window{{.offscreen = true}};
  Input input;
  // Built from input, so it has to be declared after it.
  SdlInput sdl{input, SdlInput::Sensors{kGyroscope, kAccelerometer}};
};

TEST_F(SdlEvents, FingersAreTouchesInPixelsFromTheBottomLeft) {
  Frame({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 2, 1, 1)});
  ASSERT_EQ(input.Touches().size(), 2u);
  // SDL gives fractions from the top left: 0.25 of 400 is x = 100, and 0.25 of 800 from the top is
  // y = 800 - 200 = 600.
  EXPECT_EQ(input.PrimaryTouch()->position, glm::vec2(100, 600));

  Frame({Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f), Finger(SDL_FINGERUP, 2, 0.5f, 0.75f)});
  // From (100, 600) to (200, 400): moving down raises SDL's y and lowers the game's.
  EXPECT_EQ(input.PrimaryTouch()->delta, glm::vec2(100, -200));
  EXPECT_EQ(input.PrimaryTouch()->phase, TouchPhase::Held);
  EXPECT_EQ(input.Touches().back().phase, TouchPhase::Ended);
}

TEST_F(SdlEvents, SensorsReplaceTheSimulatedPhoneAndReadInTheGamesUnits) {
  constexpr int kOtherSensor = 8;
  // The unknown sensor comes last, so its values would replace the others if its id were not
  // checked.
  Frame({Reading(kGyroscope, {3, 0, -1}), Reading(kAccelerometer, {0, SDL_STANDARD_GRAVITY, 0}),
         Reading(kOtherSensor, {5, 5, 5})});
  EXPECT_FALSE(input.UsesSimulatedPhone());
  EXPECT_EQ(input.RotationRate(), glm::vec3(3, 0, -1));
  EXPECT_EQ(input.Acceleration(), glm::vec3(0, -1, 0)) << "held upright, gravity pulls towards the lower edge";
}

TEST_F(SdlEvents, MinimisingPausesOnceAndLetsGoOfEveryTouch) {
  // A restore without a pause before it reports no event.
  EXPECT_EQ(Frame({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), WindowEvent(SDL_WINDOWEVENT_RESTORED)}), AppEvents());
  // A phone reports both.
  EXPECT_EQ(Frame({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), {.type = SDL_APP_WILLENTERBACKGROUND}}),
            AppEvents{AppEvent::Pause});
  EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Cancelled);
  EXPECT_EQ(Frame({WindowEvent(SDL_WINDOWEVENT_RESTORED), {.type = SDL_APP_DIDENTERFOREGROUND}}),
            AppEvents{AppEvent::Resume});
}

}  // namespace
}  // namespace pg
