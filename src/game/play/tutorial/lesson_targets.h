#pragma once

#include "engine/render/material.h"
#include "game/play/obstacles/ball_zone.h"
#include "game/play/tutorial/lesson_driver.h"

// The things in the lesson tutorial's scene that notice when a lesson is achieved.
namespace pg {

namespace ui {
class Slider;
}
class ControlCam;

// Something to aim at.
class TutorialArrow : public Component {
 public:
  tutorialLesson lesson = tutorialLesson::aim;

  void End() { SetActive(false); }
};

// Lies along the player's aim, with a trigger that reaches ahead, and looks for arrows.
class TutorialLineOfSight : public Component {
 public:
  bool blockCam = true;       // Locks the camera on success.
  bool instaBlock = false;    // Passing near `target` is enough; otherwise the aim must be left resting on an arrow.
  bool triggerPopup = false;  // Success goes to the current popup instead of straight to the driver.
  float distanceToTarget = 1;
  Ref<Object> target;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerStay(Collider& other) override;

  void FollowAim(const ControlCam& camera);
  bool IsTargetNear() const;
  bool Reach(const TutorialArrow& arrow);
  void PullBack(ControlCam& camera) const;

  float lastValueCFL = 0;   // The camera's heading a frame ago.
  bool startBlock = false;  // It has only just been shown.
};

// Where the club is to be held, without a break, for `holdTime` seconds.
class TutorialClubTarget : public Component {
 public:
  Ref<ui::Slider> holdImage;  // Its first child is the mark of success.
  float holdTime = 1;
  Material passiveMaterial, activeMaterial;

  bool active = false;  // The club is inside.
  bool finished = false;
  float time = 0;

 private:
  void OnUpdate() override;

  void Done();
};

// On the club's head, beside a trigger.
class TutorialClub : public Component {
  void OnCreate() override;
  // Not only on entering: a quick hand has the club there before the target has been found.
  void OnTriggerStay(Collider& other) override { Report(other, true); }
  void OnTriggerExit(Collider& other) override { Report(other, false); }

  void Report(const Collider& other, bool inside);

  Ref<TutorialClubTarget> target;
};

// Where the first shot is to stop.
class TutorialBallTarget : public BallZone {
 public:
  Material passiveMaterial, activeMaterial;

 private:
  void OnBallEnter(Player& ball) override;
  void OnBallExit(Player& ball) override;
};

// Where the last shot is to end.
class TutorialTriggerFinished : public BallZone {
  void OnBallEnter(Player&) override { TutorialManager1::singleton->finishedMap = true; }
};

}  // namespace pg
