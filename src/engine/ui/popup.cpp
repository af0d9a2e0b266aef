/*
 * Opens popups from templates and animates them. `shown` runs from 0 to 1 while one opens and back
 * once Close has set `closing`; Show turns it into fade and card size, and OnUpdate destroys the
 * popup at 0.
 */
#include "engine/ui/popup.h"

#include "base/log.h"
#include "engine/animation/easing.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/snapshot.h"

namespace pg::ui {
namespace {

constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.12f;

}  // namespace

void Popup::OnCreate() {
  GetRect().size = {kWindow, kWindow};
  Show();
}

void Popup::Close() {
  // Later calls do nothing, so `onClosed` is raised once.
  if (std::exchange(closing, true)) return;
  Owner().searchable = false;
  if (Group* group = Get<Group>()) group->interactable = false;
  // One that isn't live goes at once, without the fade in OnUpdate.
  if (!IsLive()) Owner().Destroy();
  onClosed.Raise();
}

void Popup::OnUpdate() {
  if (!IsBusy()) return;
  shown = Clamp01(shown + Service<Time>().unscaledDelta / (closing ? -kCloseSeconds : kOpenSeconds));
  Show();
  // The clamp makes `shown` reach exactly 0.
  if (closing && shown == 0) Owner().Destroy();
}

void Popup::Show() {
  // Opening is fully opaque at 0.4, after 0.1 seconds.
  Owner().GetOrAdd<Group>().alpha = Clamp01(closing ? shown : 2.5f * shown);
  if (card) card->emphasis = 0.8f + 0.2f * ApplyEase(Ease::OutBack, shown);
}

void Popup::OnPress(Vec2 point) {
  // Without a card, every press counts as outside.
  pressedOutside = !card || !card->LocalArea().Contains(card->Owner().ToLocal(Owner().ToWorld({point, 0})));
}

void Popup::OnRelease(bool tapped) {
  if (tapped && pressedOutside && closeOnOutsideTap) Close();
}

void Popup::OnLaidOut() {
  // While it opens, as its content may still be filled in, and when the window changes.
  const Vec2 window = Service<Input>().ScreenSize();
  // `placedIn` is stored only once fully open, so until then each layout scrolls again, and
  // afterwards only a new window size does.
  if (!card || closing || (shown >= 1 && std::exchange(placedIn, window) == window)) return;
  Canvas* canvas = Owner().GetInParents<Canvas>();
  if (!canvas) return;
  // A canvas that scrolls in a landscape window shows the card in the middle, or its top where it is taller.
  const Area area = card->LocalArea();
  const auto height = [&](float y) { return canvas->Owner().ToLocal(card->Owner().ToWorld(Vec3(0, y, 0))).y; };
  const float seen = window.y / PixelsPerUnit(*canvas, window);
  // The larger value wins: a card from -400 to 400 with 540 units seen gives 400 - 270 = 130,
  // which puts its top at the window's top.
  ScrollToMiddle(*canvas, std::max(height(area.Center().y), height(area.max.y) - seen / 2), window);
}

void PopupOpener::OpenPopup() { currentPopup = ui::OpenPopup(popupTemplate, nullptr, canvas); }

Ref<Popup> OpenPopup(const Template& popupTemplate, std::function<void(Object&)> configure, Object* canvas) {
  if (!popupTemplate) {
    LogError("The popup template \"{}\" is not set in this scene", popupTemplate.name);
    return nullptr;
  }
  Interface& interface = Service<Interface>();
  interface.SetFocus(nullptr);
  if (Audio* audio = FindService<Audio>()) audio->Play("Popup Open");
  const auto prepare = [&](Object& root) {
    // Added first, so that `configure` can find the Popup.
    root.GetOrAdd<Popup>();
    if (configure) configure(root);
  };
  Object& parent = canvas ? *canvas : interface.PopupCanvas();
  ScrollToStart(parent);
  return Instantiate(popupTemplate, {.parent = &parent, .configure = prepare}).Get<Popup>();
}

void CloseAllPopups() {
  for (Popup* popup : FindAll<Popup>()) popup->Close();
}

}  // namespace pg::ui
