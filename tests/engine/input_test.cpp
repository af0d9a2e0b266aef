/*
 * Feeds touches and keys into Input and checks what each frame makes of them, above all the
 * rotation rate that a simulated phone derives from a drag. Pendulum sums that rate to a pitch, so
 * the tests can tell how fast a swing goes through and whether the phone comes back to rest.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace pg {
namespace {

constexpr glm::vec2 kGrip{270, 600};

glm::vec2 Drawn(float draw) { return kGrip - glm::vec2(0, draw * SimulatedPhone::kFullDrag * 960); }

// Plays frames and sums the pitch per frame, as a swing rule does.
struct Pendulum {
  explicit Pendulum(float dt = 1.0f / 60) : dt(dt) {}

  void Run(int frames) {
    while (frames-- > 0) {
      input.BeginFrame(dt);
      // Divided by 60 whatever dt is, so the pitch is a sum over frames and not over time. It must
      // still come back to zero at 13 frames a second.
      pitch += input.RotationRate().x / 60;
      // Keeps the first rate seen beyond 0.06, with zero meaning none so far. Drawing pitches the
      // phone below zero and so cannot set it.
      if (pitch > 0.06f && rateThrough == 0) rateThrough = input.RotationRate().x;
    }
  }

  void Hold(float draw) {
    input.FeedTouchDown(0, kGrip);
    input.FeedTouchMove(0, Drawn(draw));
    Run(3);
  }

  Input input;
  float dt, pitch = 0, rateThrough = 0;
};

TEST(Input, TwoClicksWithinOneFrameAreBothSeenWhole) {
  Input input;
  for (int click = 0; click < 2; ++click) {
    input.FeedTouchDown(0, {10, 10});
    input.FeedTouchUp(0, {10, 10});
  }
  // Each frame takes one phase, so four events fed at once need four frames and no click is lost.
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    input.BeginFrame(0.1f);
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.PrimaryTouch()->phase, phase);
  }
  input.BeginFrame(0.1f);
  EXPECT_EQ(input.PrimaryTouch(), nullptr);
}

TEST(SimulatedPhone, ADrawGivesTheSameSwingAtAnyFrameRate) {
  for (float rate : {0.15f, 2.0f, 9.0f}) {
    for (float dt : {1.0f / 60, 1.0f / 13}) {
      Pendulum phone(dt);
      // DrawFor finds the draw for a wanted rate; the swing has to give that rate back.
      const float draw = SimulatedPhone::DrawFor(rate);
      phone.Hold(draw);
      EXPECT_LT(phone.pitch, 0);
      phone.input.FeedTouchUp(0, Drawn(draw));
      phone.Run(90);
      EXPECT_NEAR(phone.rateThrough, rate, 1e-3);
      EXPECT_NEAR(phone.pitch, 0, 1e-5) << "comes back to rest";
    }
  }
}

// The press of Space also begins the swing, which takes the way the phone is held in that frame as its rest.
TEST(SimulatedPhone, SpaceDrawsFurtherTheLongerItIsHeldAtAnyFrameRate) {
  for (int framesPerSecond : {60, 15}) {
    Pendulum phone(1.0f / static_cast<float>(framesPerSecond));
    phone.input.FeedKeyDown(Key::Space);
    phone.Run(1);
    phone.input.Recentre();
    // Multiplied before it is divided, since these are whole numbers: 36 frames at 60 and 9 at 15,
    // less the one already run.
    phone.Run(framesPerSecond * 6 / 10 - 1);  // 0.6 s in all, a third of a full draw.
    phone.input.FeedKeyUp(Key::Space);
    phone.Run(60);
    EXPECT_NEAR(phone.rateThrough, SimulatedPhone::SwingRate(1.0f / 3), 1e-3) << framesPerSecond << " frames a second";
  }
}

TEST(SimulatedPhone, AnAbandonedDrawDoesNotSwing) {
  const std::map<std::string, std::function<void(Input&)>> ways = {
      {"back at the start", [](Input& input) { input.FeedTouchUp(0, kGrip); }},
      {"outside the window",
       [](Input& input) {
         input.FeedTouchUp(0, {270, -5});
       }},
      {"focus lost", [](Input& input) { input.FeedFocusLost(); }},
      {"taken by the interface",
       [](Input& input) {
         // Once claimed, even the release of a full draw must not swing.
         input.ClaimTouch(0);
         input.FeedTouchUp(0, Drawn(1));
       }},
  };
  for (const auto& [name, abandon] : ways) {
    Pendulum phone;
    phone.Hold(1);
    abandon(phone.input);
    phone.Run(60);
    // Still the starting value, so the pitch never went beyond 0.06 on its way back to rest.
    EXPECT_EQ(phone.rateThrough, 0) << name;
    EXPECT_NEAR(phone.pitch, 0, 1e-5) << name;
  }
}

}  // namespace
}  // namespace pg
