/*
 * Steps a small world and checks where tweens, clips and the animator have put an object by a
 * given time. Movement is mostly linear and along x, so the expected places can be worked out by
 * hand. Between runs the tests move, deactivate, cancel or destroy things to see what a running
 * animation makes of it.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/world.h"

namespace pg {
namespace {

class Animation : public testing::Test {
 protected:
  // Frames of 1/8 s add up without rounding.
  void Run(float seconds) {
    // A length that is no multiple of 1/8 is rounded up to a whole frame: 0.3 s takes three.
    for (float passed = 0; passed < seconds; passed += 0.125f) world.Step(0.125f);
  }
  float X() const { return object.LocalPosition().x; }

  static ClipPtr Slide(float from, float to) {
    return MakeClip({.tracks = {{"", Channel::PositionX, LinearCurve({{0, from}, {1, to}})}}});
  }

  // Stands before object because NewObject is given no world and needs one to exist.
  World world;
  Object& object = NewObject("Thing");
};

TEST_F(Animation, EasingsHaveTheirShapes) {
  // The fifth power of 0.5 is 1/32, and the Out form mirrors it: 1 - 1/32.
  EXPECT_FLOAT_EQ(ApplyEase(Ease::InQuint, 0.5f), 1.f / 32);
  EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuint, 0.5f), 31.f / 32);
  EXPECT_LT(ApplyEase(Ease::InBack, 0.3f), 0);
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1);
  EXPECT_NEAR(ApplyEase(Ease::OutExpo, 0.999f), 1, 1e-4);
}

TEST_F(Animation, TweenStartsWhereItsDelayFindsTheObjectAndSurvivesDeactivation) {
  int completions = 0;
  TweenMoveLocalX(object, 10, 1).Delay(0.5f).OnComplete([&] { ++completions; });
  Run(0.25f);
  object.SetLocalPosition({2, 7, 0}).SetActive(false);
  Run(0.75f);
  // At 1 s the tween is half done after its delay of 0.5 s. It set out from the 2 given during the
  // delay, so x is 2 + 8 / 2 = 6.
  EXPECT_EQ(object.LocalPosition(), Vec3(6, 7, 0));
  Run(2);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(Animation, TweenEndsSilentlyWhenCancelledOrOrphaned) {
  Object& doomed = NewObject("Doomed");
  Object& listener = NewObject("Listener");
  const auto fail = [] { FAIL(); };
  // A completion is lost in three ways here: the tweened object is destroyed, the object given to
  // OnComplete is destroyed, or the tween is cancelled. The cancelled one stops half way to 8 and
  // leaves x at 4.
  TweenScale(doomed, 2, 1).OnComplete(object, fail);
  TweenScale(NewObject("Other"), 2, 1).OnComplete(listener, fail);
  TweenMoveLocalX(object, 8, 1).OnComplete(fail);
  Run(0.5f);
  doomed.Destroy();
  listener.Destroy();
  CancelTweens(object);
  Run(1);
  EXPECT_EQ(X(), 4);
}

TEST_F(Animation, CompletionMayCancelAndStartTweensOnItsObject) {
  TweenMoveLocalX(object, 1, 0.25f).OnComplete([&] {
    CancelTweens(object);
    TweenMoveLocalX(object, 5, 0.5f).PingPong().Unscaled();
    // Scaled time now stands still, so only an unscaled tween can move on. It goes from 1 to 5 in
    // 0.5 s and back in another 0.5 s, and keeps running.
    Service<Time>().scale = 0;
  });
  Run(0.75f);
  EXPECT_EQ(X(), 5);
  Run(0.5f);
  EXPECT_EQ(X(), 1);
  EXPECT_TRUE(IsTweening(object));
}

TEST_F(Animation, TurnsTakeTheShortWayAndPitchPastTheVertical) {
  object.SetLocalEuler({0, 270, 0});
  TweenRotateY(object, 360, 1);
  Run(0.5f);
  // 360 is the same heading as 0. Half of the 90 degrees forward is 315, while counting down from
  // 270 to 0 would give 135.
  EXPECT_NEAR(object.LocalEuler().y, 315, 0.01);

  CancelTweens(object);
  object.SetLocalEuler({120, 0, 0});
  TweenRotateX(object, 0, 1);
  Run(1);
  // The same rotation can be written as a pitch of 120 or as a pitch of 60 with the other two
  // angles at 180, so the direction is checked and not an angle.
  EXPECT_NEAR(object.Forward().z, 1, 1e-4);
}

TEST_F(Animation, ClipHoldsAtSpeedZeroAndFiresEveryEventOfALongFrame) {
  auto& player = object.Add<ClipPlayer>();
  std::string heard;
  player.clipEvent.Listen([&](const std::string& name) { heard += name; });
  player.reachedEnd.Listen([&] { heard += "."; });
  Clip clip = *Slide(0, 8);
  // At speed 100 one frame covers 12.5 s of clip time, so b, c and d fall into the same frame.
  // Each must still be heard once, in order and before the end.
  clip.events = {{0, "a"}, {0.5f, "b"}, {0.6f, "c"}, {1, "d"}};
  player.Play(MakeClip(clip));
  Run(0.25f);
  player.speed = 0;
  Run(2);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_FLOAT_EQ(X(), 2);

  player.speed = 100;
  Run(1);
  EXPECT_EQ(heard, "abcd.");
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(X(), 8);
}

TEST_F(Animation, AnimatorFollowsTriggersAndBools) {
  auto& animator = object.Add<Animator>(AnimatorController{
      .idle = Slide(0, 0),
      .triggers = {{"Hop", Slide(1, 2)}, {"Leave", Slide(5, 6), true}},
      .bools = {{"Waiting", Slide(3, 3)}},
  });
  animator.SetTrigger("Hop");
  animator.SetBool("Waiting", true);
  Run(0.5f);
  // The bool is already set, but the trigger's clip plays out before Waiting gets its turn.
  EXPECT_FLOAT_EQ(X(), 1.5f);
  Run(1);
  EXPECT_FLOAT_EQ(X(), 3);

  animator.SetTrigger("Leave");
  animator.SetBool("Waiting", false);
  Run(3);
  // Leave lasts 1 s and still holds its end after 3 s, where Hop gave way; the true in its entry
  // makes the difference.
  EXPECT_FLOAT_EQ(X(), 6);

  object.SetActive(false);
  object.SetActive(true);
  // No frame is run in between, so activation itself has to bring back the idle pose.
  EXPECT_FLOAT_EQ(X(), 0);
}

}  // namespace
}  // namespace pg
