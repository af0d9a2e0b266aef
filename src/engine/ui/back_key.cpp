/*
 * Turns a back press or a close request into an action by asking the candidates in a fixed order.
 * A back press goes first to a marked button in reach, then to one that scrolling would bring into
 * reach, then to a fallback screen, and stops at the first that takes it. A close request passes
 * along the live handlers until one returns true.
 */
#include "engine/ui/back_key.h"

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/query.h"
#include "engine/ui/snapshot.h"

namespace pg::ui {

namespace {

Button* MarkedInReach() {
  for (const Target& target : HittableTargets()) {
    const auto* mark = target.control->Get<PressedByBackKey>();
    if (mark && mark->IsLive()) return mark->Get<Button>();
  }
  return nullptr;
}

// One that a finger could reach once the page that a landscape window scrolls is at either end.
Button* MarkedOnScrolledPage() {
  const Vec2 window = Service<Input>().ScreenSize();
  for (const PressedByBackKey* mark : FindAll<PressedByBackKey>()) {
    Canvas* canvas = mark->IsLive() ? mark->Owner().GetInParents<Canvas>() : nullptr;
    if (!canvas) continue;
    const float kept = canvas->scroll;
    const ScrollSpan span = ScrollRange(*canvas, window);
    // Reach is tested by really moving the canvas, so the old scroll is put back before either way
    // out of the loop.
    for (const float end : {span.low, span.high}) {
      if (end == kept) continue;
      canvas->scroll = end;
      Button* found = MarkedInReach();
      canvas->scroll = kept;
      if (found == mark->Get<Button>()) return found;
    }
  }
  return nullptr;
}

}  // namespace

void AnswerBackKey() {
  if (Button* button = MarkedInReach()) return button->Press();
  if (Button* button = MarkedOnScrolledPage()) return button->Press();
  const Snapshot snapshot;
  const Item* front = snapshot.BlockerAt(Service<Input>().ScreenSize() / 2.f);
  for (BackKeyFallback* screen : FindAll<BackKeyFallback>()) {
    // With nothing in front at the middle of the screen the first live fallback answers; otherwise
    // only one whose object holds the blocking element.
    if (screen->IsLive() && (!front || front->element->Owner().IsWithin(screen->Owner()))) return screen->OnBackKey();
  }
}

void AnswerCloseRequest() {
  for (CloseRequestHandler* handler : FindAll<CloseRequestHandler>()) {
    if (handler->IsLive() && handler->OnCloseRequest()) return;
  }
  Service<Platform>().quitRequested = true;
}

}  // namespace pg::ui
