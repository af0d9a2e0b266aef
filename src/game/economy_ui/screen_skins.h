#pragma once

#include "engine/core/component.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Picture;
}

class Animator;
class ScreenMenuBall;

// The wardrobe. A choice dresses the menu ball at once, and is stored by `SaveSelection`.
class ScreenSkins : public Component {
 public:
  Ref<Object> spawnParent;
  // The buttons by rank; the first also serves for the shop and for no hat.
  Template skinContainer;
  Template skinContainerRare;
  Template skinContainerVIP;
  Template skinContainerLegend;
  Ref<ScreenMenuBall> smb;
  Ref<Animator> cam;
  TemplatePtr oldSkin;  // What was worn when the screen was shown.
  TemplatePtr oldHat;

  void OpenSkinSelection();
  void OpenHatSelection();
  void SaveSelection();

  // These put on the menu ball what the profile says.
  void ChangeSkin();
  void ChangeHat();
  void RemoveHat();

  // Fills an empty grid with every hat as a model.
  void SpawnHats() { StartRoutine(CreateAndWaitUntilCompleted(kHatLabel)); }

 protected:
  virtual bool Lists(const std::string& key, SkinType type) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void BlockIdleAnimation(bool blocked);
  void DeleteCurrentSelection();
  Routine SpawnAllSkins();
  Routine SpawnAllHats();
  Routine SpawnItems(std::string label, SkinType type);
  Routine CreateAndWaitUntilCompleted(std::string label);
  void SpawnButton(const Template& look, SkinType type, const std::string& key, const std::string& icon);
};

// The wardrobe with the whole catalogue, owned or not.
class ScreenSkinsAll : public ScreenSkins {
 private:
  bool Lists(const std::string& key, SkinType type) const override;
};

// One button of a wardrobe.
class screenSkinsHatButton : public Component {
 public:
  static constexpr char kShop[] = "shop";
  static constexpr char kNoHat[] = "Hat_empty";

  SkinType type = SkinType::Ball;
  std::string skinName;  // An item's key, or one of the two above.
  TemplatePtr skin;
  Ref<ScreenSkins> skinManager;
  Ref<ui::Picture> iconImage;

  bool IsWorn() const;
  void Select();

 private:
  void OpenShop();
  Routine SelectBall();
  Routine SelectHat();
  void SelectTrail();
};

}  // namespace pg
