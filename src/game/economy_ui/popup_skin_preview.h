#pragma once

#include "engine/core/component.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Text;
}

// Shows one item as a slowly spinning model, 10 units large.
class PopupSkinPreview : public Component {
 public:
  SkinPtr skinInfo;  // Set before the popup starts.
  std::string skin;
  Ref<Object> skinSpawn;
  Ref<ui::Text> nameText;
  Ref<ui::Text> typeText;
  bool rotate = false;

  static void AutoAlignY(Object& model);
  static void AutoResize(Object& model);

 protected:
  void OnStart() override;
  virtual void Setup3DObject(Object& model);

 private:
  void OnPhysicsStep() override;
};

}  // namespace pg
