/*
 * Runs the interface through a frame: OnInput hands keys to the focused field and turns touches
 * and the wheel into calls on controls or scrolling, OnSettle moves the curtain and lays out the
 * canvases, and Draw paints them. One touch at a time is followed as a gesture, from Press through
 * Move to Release. Questions about what lies where go to a Snapshot made for the occasion. A
 * pending destination blocks presses, taps, the wheel and the back key until its scene is loaded.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/back_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/snapshot.h"

namespace pg::ui {
namespace {

constexpr float kDragThreshold = 22;  // Canvas units.
constexpr float kCurtainSeconds = 0.2f;
constexpr Color kCurtainColor = Rgb(0x16264d);

constexpr float kWheelNotch = 120;  // Canvas units that a scrolling canvas moves for one notch.

// The canvas on the screen that an object stands on, where it is lower than the window and so scrolls.
Canvas* ScrollingCanvas(Object* object) {
  Canvas* canvas = object ? object->GetInParents<Canvas>() : nullptr;
  if (!canvas || canvas->space != Canvas::Space::kScreen) return nullptr;
  const ScrollSpan span = ScrollRange(*canvas, Service<Input>().ScreenSize());
  return span.high > span.low ? canvas : nullptr;
}

// Where nothing blocks a touch, the frontmost canvas that scrolls and shows something, also beside its column.
Canvas* ScrollingCanvasAt() {
  Canvas* chosen = nullptr;
  for (Canvas* canvas : FindAll<Canvas>()) {
    const auto& children = canvas->Owner().Children();
    const bool showing = std::any_of(children.begin(), children.end(), std::mem_fn(&Object::IsActiveSelf));
    if (!showing || !ScrollingCanvas(&canvas->Owner())) continue;
    // Of canvases with the same order, the one found last wins.
    if (!chosen || canvas->sortOrder >= chosen->sortOrder) chosen = canvas;
  }
  return chosen;
}

bool HasTravelled(const Touch& touch) {
  // The threshold follows the screen's scale: at 2 pixels per unit a finger may stray 44 pixels
  // and still tap.
  return glm::distance(touch.position, touch.start) > kDragThreshold * PixelsPerUnit(Service<Input>().ScreenSize());
}

// The first usable control from `object` upwards that agrees.
template <class Agrees>
const Item* Offer(const Snapshot& snapshot, Object* object, Agrees agrees) {
  // `agrees` may already act, as OnWheel does, so the search must end at the first one that says
  // yes. Controls that are switched off, by themselves or in the snapshot, are passed over.
  for (; object; object = object->Parent()) {
    Control* control = object->Get<Control>();
    const Item* item = control && control->interactable ? snapshot.Find(*control) : nullptr;
    if (item && item->interactable && agrees(*control)) return item;
  }
  return nullptr;
}

}  // namespace

void Interface::Refresh() {
  // At least one pixel, so that a window without size causes no division by zero.
  const Vec2 pixels = glm::max(Service<Input>().ScreenSize(), 1.f);
  for (Canvas* canvas : FindAll<Canvas>()) {
    const Rect& rect = canvas->Owner().GetOrAdd<Rect>();
    const bool onScreen = canvas->space == Canvas::Space::kScreen;
    const Vec2 size = onScreen ? CanvasSize(*canvas, pixels) : rect.size;
    // What fills the window fills a canvas that scrolls in it too.
    const Vec2 window = pixels / (onScreen ? PixelsPerUnit(*canvas, pixels) : PixelsPerUnit(pixels));
    // A canvas taller than the window counts as the window's height here, so that filling elements
    // cover all of it.
    LayOutCanvas(canvas->Owner(), size, onScreen ? glm::max(window, Vec2(0, size.y)) : window);
  }
}

void Interface::Draw(Painter& painter, const Mat4* worldToClip) {
  const Snapshot snapshot(worldToClip);
  for (const Item& item : snapshot.Items()) {
    if (item.state.tint.a > 0 && !item.state.clip.Empty()) item.element->Draw(painter, item.state);
  }
  const Area window{{0, 0}, Service<Input>().ScreenSize()};
  // Painted last, to cover everything else.
  if (curtain > 0) painter.DrawPanel({.clip = window}, window, {WithAlpha(kCurtainColor, curtain)});
}

bool Interface::IsSettled() const {
  const auto controls = FindAll<Control>();
  return !destination && curtain == 0 && std::none_of(controls.begin(), controls.end(), std::mem_fn(&Control::IsBusy));
}

// Made on first use, and again when the earlier one is gone or about to go.
Object& Interface::PopupCanvas() {
  if (!popupCanvas || popupCanvas->IsDoomed()) {
    popupCanvas = NewObject("Popups");
    popupCanvas->Add<Canvas>(Canvas::kPopupOrder).startsInMiddle = true;
  }
  return *popupCanvas;
}

void Interface::StartTransition(SceneTransition::Target scene) {
  // The first request wins; others are dropped until it has been carried out.
  if (!destination) destination = std::move(scene);
}

InputField* Interface::Focused() const { return focus; }

void Interface::SetFocus(InputField* field) {
  // The new focus is in place before onEndEdit is raised, so a listener sees it and may itself
  // move the focus. Setting the same field again raises nothing.
  InputField* previous = std::exchange(focus, field);
  Service<Input>().wantsText = field != nullptr;
  if (previous && previous != field && previous->IsLive()) previous->onEndEdit.Raise();
}

void Interface::OnInput() {
  Input& input = Service<Input>();
  Type();
  if (input.BackPressed() && !destination) AnswerBackKey();
  if (input.CloseRequested()) AnswerCloseRequest();
  const Touch* followed = nullptr;
  for (const Touch& touch : input.Touches()) {
    if (touch.phase == TouchPhase::Began) Press(touch);
    if (gesture && gesture->touchId == touch.id) followed = &touch;
  }
  // Press has already dealt with a touch that began in this frame.
  if (followed && followed->phase != TouchPhase::Began) Move(*followed);
  // Also ends a gesture whose touch has vanished from the list; Release then gets null and counts
  // no tap.
  if (gesture && !(followed && followed->IsDown())) Release(followed);
  if (input.Wheel() != Vec2(0) && !destination) TurnWheel(input.Pointer(), input.Wheel());
}

void Interface::Press(const Touch& touch) {
  // Objects may have changed since the last layout, and the touch must be tested against where
  // they are now.
  Refresh();
  const Snapshot snapshot;
  const Item* blocker = snapshot.BlockerAt(touch.position);
  // Claimed even when another finger already has the gesture, so that the scene does not react to
  // a touch on the interface.
  if (blocker || destination) Service<Input>().ClaimTouch(touch.id);
  if (gesture || destination) return;

  Control* control = snapshot.ControlAt(touch.position);
  // Pressing anywhere but on the focused field ends the editing.
  if (control != focus.Get()) SetFocus(nullptr);
  if (!blocker) {
    // The touch stays the scene's, but a drag of it may still move the page it falls on.
    if (Canvas* canvas = ScrollingCanvasAt()) gesture = Gesture{touch.id, canvas->Owner(), nullptr};
    return;
  }
  // `control` may be null on a plain panel; the gesture is still kept, as a drag from there can
  // scroll.
  gesture = Gesture{touch.id, blocker->element->Owner(), control};
  if (control) control->OnPress(snapshot.Find(*control)->state.projection.ToLocal(touch.position));
}

void Interface::Move(const Touch& touch) {
  if (!gesture->dragging && !HasTravelled(touch)) return;
  const Snapshot snapshot;
  // Who gets the drag is decided once, at the moment the threshold is passed, and holds until the
  // finger lifts.
  if (!std::exchange(gesture->dragging, true)) {
    const Vec2 direction = touch.position - touch.start;
    const Item* taker = Offer(snapshot, gesture->hit, [&](Control& control) { return control.TakesDrag(direction); });
    gesture->takenAsDrag = taker != nullptr;
    if (Canvas* canvas = taker ? nullptr : ScrollingCanvas(gesture->hit.Get())) {
      // A drag that no control takes moves the canvas, and so the control under it is not tapped.
      gesture->scrolled = *canvas;
      gesture->scrollStart = canvas->scroll;
      if (gesture->control) gesture->control->OnRelease(false);
      gesture->control = nullptr;
    }
    if (taker && taker->element != gesture->control.Get()) {
      // The control pressed first is let go without a tap. The taker is then pressed where the
      // touch began, so it sees the whole way of the finger.
      if (gesture->control) gesture->control->OnRelease(false);
      gesture->control = static_cast<Control*>(taker->element);
      gesture->control->OnPress(taker->state.projection.ToLocal(touch.start));
    }
  }
  if (gesture->scrolled) {
    const Vec2 pixels = Service<Input>().ScreenSize();
    // Measured from the start of the touch, so small errors do not add up: from a scroll of 100,
    // 60 pixels up at 2 pixels per unit make 130.
    const float moved = (touch.position.y - touch.start.y) / PixelsPerUnit(*gesture->scrolled, pixels);
    Scroll(*gesture->scrolled, gesture->scrollStart + moved, pixels);
  }
  // The control may have left the screen during the drag, and then it has no item.
  if (const Item* item = gesture->control && gesture->takenAsDrag ? snapshot.Find(*gesture->control) : nullptr) {
    gesture->control->OnDrag(item->state.projection.ToLocal(touch.position));
  }
}

void Interface::Release(const Touch* touch) {
  // Emptied first, so that whatever the control does in OnRelease finds no gesture under way.
  const Gesture ended = *std::exchange(gesture, std::nullopt);
  if (!ended.control) return;
  bool tapped = touch && touch->phase == TouchPhase::Ended && !ended.takenAsDrag && !destination;
  if (tapped) {
    // A finger that stayed put still counts when its control has slid or shrunk away from under it.
    const Snapshot snapshot;
    const Item* item = snapshot.Find(*ended.control);
    tapped = item && item->interactable && (!ended.dragging || item->Covers(touch->position));
  }
  // The control is told in any case, as it was pressed and has to come out of that state.
  ended.control->OnRelease(tapped && ended.control->interactable);
}

void Interface::TurnWheel(Vec2 pixel, Vec2 notches) {
  const Snapshot snapshot;
  const Item* blocker = snapshot.BlockerAt(pixel);
  // A control under the pointer, or one above it in the tree, may use the wheel before the canvas
  // scrolls.
  if (blocker &&
      Offer(snapshot, &blocker->element->Owner(), [&](Control& control) { return control.OnWheel(notches); }))
    return;
  if (Canvas* canvas = blocker ? ScrollingCanvas(&blocker->element->Owner()) : ScrollingCanvasAt()) {
    // One notch up, with y = 1, takes a scroll of 300 to 180.
    Scroll(*canvas, canvas->scroll - notches.y * kWheelNotch, Service<Input>().ScreenSize());
  }
}

void Interface::Type() {
  Input& input = Service<Input>();
  if (!focus || !focus->IsLive() || !focus->interactable) {
    // A destroyed field leaves the reference empty while text input is still wanted, so this
    // switches it off.
    if (input.wantsText) SetFocus(nullptr);
    return;
  }
  focus->ReadKeys();
}

void Interface::OnSettle() {
  MoveCurtain();
  Refresh();
}

void Interface::MoveCurtain() {
  // Loading a scene makes for one long frame, which must not skip the fade.
  const float step = std::min(Service<Time>().unscaledDelta, 0.05f) / kCurtainSeconds;
  curtain = Clamp01(curtain + (destination ? step : -step));
  // Clamp01 stops at exactly 1, which makes the comparison reliable.
  if (destination && curtain == 1) {
    // The destination is emptied before the load, so the curtain opens again from the next frame
    // on.
    std::visit([](const auto& scene) { Service<Scenes>().Load(scene); }, *std::exchange(destination, std::nullopt));
  }
}

// Once the scene has gone, a transition still waiting is dropped, and the curtain opens.
void Interface::OnSceneUnloaded() { destination.reset(); }

void SceneTransition::PerformTransition() { Service<Interface>().StartTransition(scene); }

}  // namespace pg::ui
