/*
 * Animates interface objects, mostly through a tween begun when the component starts or is
 * enabled. UiEffectScaleDown goes further: after its shrinking tween, OnUpdate can collapse the
 * height step by step, and finished is raised before the object is hidden or destroyed.
 * UiEffectSearching chains quarter turns through completion callbacks while a routine waits for
 * the ghostDownloaded flag of BigManager.
 */
#include "game/shell/ui_effects.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/ui/picture.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

constexpr float kShrinkSeconds = 0.6f;

}  // namespace

void UiEffectMoveVertical::OnCreate() { endPosY = Owner().LocalPosition().y; }

void UiEffectMoveVertical::OnEnable() {
  // The offset adds to the current position, while the target was recorded at creation. Resting at
  // 100 with startPosY -300, the object starts at -200 and slides back to 100.
  Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(0, startPosY, 0));
  TweenMoveLocalY(Owner(), toZero ? 0 : endPosY, 0.5f).Delay(delay).Eased(Ease::OutQuint);
}

void UiEffectScaleUp::OnCreate() {
  // Read before the scale is set to 0, as PopIn needs it as its target.
  currentScale = Owner().LocalScale();
  Owner().SetLocalScale(0);
}

void UiEffectScaleUp::OnStart() {
  started = true;
  PopIn();
}

void UiEffectScaleUp::OnEnable() {
  // Until OnStart has run this does nothing, so the first showing pops in once and not twice.
  if (started && onEnable) PopIn();
}

void UiEffectScaleUp::PopIn() { TweenScale(Owner().SetLocalScale(0), currentScale, 0.4f).Eased(Ease::OutQuint); }

void UiEffectScaleDown::DisableUI() {
  // A second call would remember a half-shrunken scale as the one to come back with.
  if (std::exchange(leaving, true)) return;
  currentScale = Owner().LocalScale();
  TweenScale(Owner(), 0, kShrinkSeconds).Eased(Ease::OutBack).OnComplete(*this, [this] {
    // The collapse is driven by OnUpdate, so it is begun only while the component is live;
    // otherwise the ending follows at once.
    if (LayoutGroupFade && IsLive()) return StartCollapsing();
    finished.Raise();
    Restore();
  });
}

void UiEffectScaleDown::DestroyUI() {
  TweenScale(Owner(), 0, kShrinkSeconds).Eased(Ease::OutBack).OnComplete(*this, [this] {
    finished.Raise();
    Owner().Destroy();
  });
}

void UiEffectScaleDown::StartCollapsing() {
  rt = Owner().GetOrAdd<ui::Rect>();
  uiSize = rt->Size();
  askedHeight = rt->size.y;
  lerping = true;
  t = 0;
}

void UiEffectScaleDown::OnUpdate() {
  if (!lerping) return;
  if (t < 1) {
    // A height of 200 is down to 150 at t = 0.25. With fadeSpeed 2 the whole collapse takes half a
    // second.
    rt->size.y = uiSize.y * (1 - t);
    t += fadeSpeed * DeltaTime();
    return;
  }
  // Cleared before Restore hides the object, so that OnDisable does not take this for a collapse
  // cut short. The event comes before the hiding too, since OnDisable drops its listeners.
  lerping = false;
  t = 0;
  finished.Raise();
  if (destroyAfterFade) return Owner().Destroy();
  rt->size.y = askedHeight;
  Restore();
}

// A collapse that was cut short must not go on when the object is next shown.
void UiEffectScaleDown::OnDisable() {
  finished.Clear();
  if (!std::exchange(lerping, false)) return;
  leaving = false;
  rt->size.y = askedHeight;
  Owner().SetLocalScale(currentScale);
}

void UiEffectScaleDown::Restore() {
  leaving = false;
  Owner().SetLocalScale(currentScale).SetActive(false);
}

void UiEffectWiggleHorizontal::OnStart() {
  TweenMoveLocalX(Owner(), Owner().LocalPosition().x + distance, time).PingPong();
}

void UiEffectSearching::OnStart() {
  started = true;
  Search();
}

void UiEffectSearching::OnEnable() {
  if (started) Search();
}

void UiEffectSearching::OnDisable() {
  // Each turn is started by the end of the one before, so cancelling the current tween breaks the
  // chain.
  if (ball) CancelTweens(*ball);
}

void UiEffectSearching::Search() {
  searchingText->SetActive(true);
  connectedText->SetActive(false);
  ball->SetLocalRotation(kNoRotation).SetActive(true);
  Turn(1);
  if (BigManager::singleton) StartRoutine(WaitForGhost());
}

// The odd quarters end with the ball edge-on.
void UiEffectSearching::Turn(int quarter) {
  // Quarters 1 to 4 aim at 90, 180, 270 and 360 degrees, then 4 % 4 + 1 leads back to 1. The image
  // changes at 90 and 270, where the swap is not seen.
  const bool toEdge = quarter % 2 == 1;
  TweenRotateY(*ball, 90.f * quarter, timeToTurn)
      .Eased(toEdge ? Ease::InQuint : Ease::OutQuint)
      .OnComplete(*this, [=, this] {
        if (toEdge) SwitchImage();
        Turn(quarter % 4 + 1);
      });
}

void UiEffectSearching::SwitchImage() {
  Service<Audio>().Play("Sweep Short", 0.75f, 1.4f);
  const int count = static_cast<int>(images.size());
  if (count < 2) return;
  // Wraps round the list: with 4 images, a step of 2 from index 3 leads to 1.
  currentImage = (currentImage + Service<Random>().Int(1, count)) % count;
  if (auto* picture = ball->GetInChildren<ui::Picture>()) picture->image = images[currentImage];
}

Routine UiEffectSearching::WaitForGhost() {
  co_await WaitUntil([] { return BigManager::singleton->ghostDownloaded; });
  connectedText->SetActive(true);
  searchingText->SetActive(false);
  ball->SetActive(false);
}

void UiEffectVideoEnded::OnStart() {
  if (VideoPlayer* video = Get<VideoPlayer>()) video->reachedEnd.Listen(*this, &UiEffectVideoEnded::Ended);
}

void UiEffectVideoEnded::Ended() {
  videoFinished.Raise();
  CallAfter("EnableWithDelay", 2, [this] {
    // Checked after the 2 seconds, as the object may be gone by then. The event above is not
    // delayed.
    if (enableWithDelay) enableWithDelay->SetActive(true);
  });
}

}  // namespace pg
