/*
 * Gives each target graphic a copy of its material that differs only in the depth test.
 */
#include "game/shell/ui_worldcanvas_on_top.h"

#include "base/log.h"

namespace pg {

void UiWorldcanvasOnTop::OnStart() {
  if (uiElementsToApplyTo.empty()) {
    for (ui::Graphic* graphic : Owner().GetAllInChildren<ui::Graphic>()) uiElementsToApplyTo.emplace_back(graphic);
  }
  for (ui::Graphic* graphic : uiElementsToApplyTo) {
    if (!graphic) continue;
    if (!graphic->material) {
      LogError("UiWorldcanvasOnTop: skipping target without material {}.{}", graphic->Owner().name,
               graphic->TypeName());
      continue;
    }
    // A new material gets an empty entry here, which is then filled. Graphics that shared a
    // material therefore share one copy, and the original stays unchanged for its other users.
    MaterialPtr& copy = materialMappings[graphic->material];
    if (!copy) {
      ui::GraphicMaterial changed = *graphic->material;
      changed.depthTest = desiredUIComparison;
      copy = std::make_shared<const ui::GraphicMaterial>(changed);
    }
    graphic->material = copy;
  }
}

}  // namespace pg
