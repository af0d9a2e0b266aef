#include "engine/ui/popup.h"

#include "base/log.h"
#include "engine/animation/easing.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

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
  if (std::exchange(closing, true)) return;
  Owner().searchable = false;
  if (Group* group = Get<Group>()) group->interactable = false;
  if (!IsLive()) Owner().Destroy();
  onClosed.Raise();
}

void Popup::OnUpdate() {
  if (!IsBusy()) return;
  shown = Clamp01(shown + Service<Time>().unscaledDelta / (closing ? -kCloseSeconds : kOpenSeconds));
  Show();
  if (closing && shown == 0) Owner().Destroy();
}

void Popup::Show() {
  Owner().GetOrAdd<Group>().alpha = Clamp01(closing ? shown : 2.5f * shown);
  if (card) card->emphasis = 0.8f + 0.2f * ApplyEase(Ease::OutBack, shown);
}

void Popup::OnPress(Vec2 point) {
  pressedOutside = !card || !card->LocalArea().Contains(card->Owner().ToLocal(Owner().ToWorld({point, 0})));
}

void Popup::OnRelease(bool tapped) {
  if (tapped && pressedOutside && closeOnOutsideTap) Close();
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
    root.GetOrAdd<Popup>();
    if (configure) configure(root);
  };
  return Instantiate(popupTemplate, {.parent = canvas ? canvas : &interface.PopupCanvas(), .configure = prepare})
      .Get<Popup>();
}

void CloseAllPopups() {
  for (Popup* popup : FindAll<Popup>()) popup->Close();
}

}  // namespace pg::ui
