#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace pg {

class Image;
namespace ui {
class Rect;
}  // namespace ui

// Slides its object into place whenever it is enabled.
class UiEffectMoveVertical : public Component {
 public:
  UiEffectMoveVertical(float startPosY = 0, float delay = 0) : startPosY(startPosY), delay(delay) {}

  float startPosY;  // How far from its resting place it starts.
  float delay;
  bool toZero = false;
  float endPosY = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

// Lets its object pop in from nothing.
class UiEffectScaleUp : public Component {
 public:
  explicit UiEffectScaleUp(bool onEnable = false) : onEnable(onEnable) {}

  bool onEnable;  // Again whenever it is enabled.
  Vec3 currentScale{1};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  void PopIn();

  bool started = false;
};

// Shrinks its object away; in a list it can then close the gap smoothly.
class UiEffectScaleDown : public Component {
 public:
  Event<> finished;  // Its listeners are dropped when the object is disabled.
  bool LayoutGroupFade = false;
  float fadeSpeed = 1;  // Collapses per second.
  bool destroyAfterFade = false;

  void DisableUI();
  void DestroyUI();

 private:
  void OnUpdate() override;
  void OnDisable() override;

  void StartCollapsing();
  void Restore();

  Ref<ui::Rect> rt;
  Vec3 currentScale{1};
  Vec2 uiSize{0};         // As laid out.
  float askedHeight = 0;  // As set, which may be a rule instead of a length.
  bool leaving = false;
  bool lerping = false;
  float t = 0;
};

class UiEffectWiggleHorizontal : public Component {
 public:
  float distance = 20;
  float time = 1;  // Seconds for one way.

 private:
  void OnStart() override;
};

// Spins a picture of a ball, with another skin on each side, until the opponent's ghost has arrived.
class UiEffectSearching : public Component {
 public:
  float timeToTurn = 0.3f;  // Seconds per quarter turn.
  std::vector<std::shared_ptr<const Image>> images;
  int currentImage = 0;
  Ref<Object> searchingText;
  Ref<Object> connectedText;
  Ref<Object> ball;  // Has the ui::Picture, or a child with it.

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void Search();
  void Turn(int quarter);
  void SwitchImage();
  Routine WaitForGhost();

  bool started = false;
};

// Relays the end of the video that plays on its object.
class UiEffectVideoEnded : public Component {
 public:
  Event<> videoFinished;
  Ref<Object> enableWithDelay;

 private:
  void OnStart() override;

  void Ended();
};

}  // namespace pg
