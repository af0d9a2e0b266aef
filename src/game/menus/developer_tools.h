#pragma once

#include <vector>

#include "engine/core/component.h"

namespace pg {

namespace ui {
class InputField;
}
class Animator;

// Ten quick taps open the popup of this object's opener.
class ScreenMainMenuAdminButton : public Component {
 public:
  int nr = 0;

  void OpenAdmin();
};

// The deployment's administrator code turns on administrator mode for the rest of the run.
class PopupAdmin : public Component {
 public:
  Ref<ui::InputField> usernameInputfield;
  Template logViewer;  // Carries a LogViewer.

  void CheckPasswort();
};

// Fixes the holes of quick play, or the start slot of a race. Both count from 0; the match ignores one that its course
// does not have.
class ScreenAdminHoleSelection : public Component {
 public:
  Ref<Object> parent;  // The panel, which only an administrator sees.
  Ref<ui::InputField> Input1, Input2, Input3;

  void SetHole(int i);
  void SetStartPosition();

 private:
  void OnEnable() override;
};

// For recording trailers: plays a scene's animations again and again from the same poses.
class MarketingResetAnimations : public Component {
 public:
  std::vector<Ref<Animator>> resetAnimators;
  std::vector<Quat> startRotations;
  std::vector<Vec3> startPosition;
  bool wait = false;

  void StartAnimation();
  void ResetAnim();
  // Puts a body back on its stand, held by its joint at the joint's other end, and lets it go from rest once the
  // animations have taken their first poses.
  void LateReset(Object& o) { StartRoutine(ResetBody(o)); }

 private:
  void OnStart() override;
  void OnUpdate() override { wait = true; }

  Routine RecordPositions();
  Routine ResetBody(Ref<Object> o);
};

}  // namespace pg
