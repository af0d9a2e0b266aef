#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/element.h"

namespace pg {

// Keeps scenery from hiding an interface that stands in the world.
class UiWorldcanvasOnTop : public Component {
 public:
  ui::DepthTest desiredUIComparison = ui::DepthTest::kAlways;
  std::vector<Ref<ui::Graphic>> uiElementsToApplyTo;  // Empty: all graphics under the object.

 private:
  using MaterialPtr = std::shared_ptr<const ui::GraphicMaterial>;

  void OnStart() override;

  std::map<MaterialPtr, MaterialPtr> materialMappings;
};

}  // namespace pg
