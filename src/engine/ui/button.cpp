/*
 * A tapped release and a direct call both end in Press, which restarts the spring, so a button
 * pressed by the back key bounces too. OnTapped runs before onTap, so listeners find a Toggle
 * already switched.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio.h"

namespace pg::ui {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kSpringSeconds = 0.35f;

}  // namespace

void Button::Press() {
  if (!interactable) return;
  sinceRelease = 0;
  if (Audio* audio = FindService<Audio>(); audio && !sound.empty()) audio->Play(sound);
  OnTapped();
  onTap.Raise();
}

void Button::OnPress(Vec2) { held = true; }

void Button::OnRelease(bool tapped) {
  held = false;
  sinceRelease = 0;
  if (tapped) Press();
}

void Button::OnUpdate() {
  if (!animated || (!held && sinceRelease >= kSpringSeconds)) return;
  sinceRelease = held ? 0 : sinceRelease + Service<Time>().unscaledDelta;
  const float left = 1 - Clamp01(sinceRelease / kSpringSeconds);
  // While held this is 1 - 0.06 = 0.94; at 0.35 s `left` is 0, so the spring ends on exactly 1.
  GetRect().emphasis = 1 - (1 - kPressedScale) * left * left * std::cos(sinceRelease * 28);
}

void Button::OnDisable() {
  held = false;
  if (std::exchange(sinceRelease, kSpringSeconds) < kSpringSeconds && animated) GetRect().emphasis = 1;
}

void Toggle::OnTapped() {
  on = !on;
  onChanged.Raise(on);
}

void Toggle::OnLateUpdate() {
  if (onLook) onLook->SetActive(on);
  if (offLook) offLook->SetActive(!on);
}

}  // namespace pg::ui
