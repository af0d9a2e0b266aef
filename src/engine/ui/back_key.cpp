#include "engine/ui/back_key.h"

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/query.h"
#include "engine/ui/snapshot.h"

namespace pg::ui {

void AnswerBackKey() {
  for (const Target& target : HittableTargets()) {
    const auto* mark = target.control->Get<PressedByBackKey>();
    if (mark && mark->IsLive()) return mark->Get<Button>()->Press();
  }
  const Snapshot snapshot;
  const Item* front = snapshot.BlockerAt(Service<Input>().ScreenSize() / 2.f);
  for (BackKeyFallback* screen : FindAll<BackKeyFallback>()) {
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
