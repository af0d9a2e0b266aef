#pragma once

#include <map>

#include "engine/core/component.h"
#include "game/profile/event_pack.h"

namespace pg {

namespace ui {
class Panel;
class Picture;
class Text;
}  // namespace ui

// Shows how long a pack has left, and goes on doing so every second.
class PackCountdown : public Component {
 public:
  Ref<ui::Text> timeLeftText, timeLeftSecondsText;

 protected:
  void SetTimeLeft(const EventPackPtr& pack);
};

// One line of a pack's contents.
class PopupEventPackListing : public Component {
 public:
  SkinPtr skin;  // Null in the rows of the currencies.
  Ref<ui::Text> amountText, typeText, skinRankText;
  Ref<ui::Picture> skinImageBall, skinImageHat;  // Each with a child picture; together they are icon and shadow.

  void OpenSkinPreview();

 private:
  void OnStart() override;
};

struct PackTheme {
  Color standard{1};
  Color skin{1};
  Color background{1};
};

// The offer of one pack. Its card is as tall as the rows make it.
class PopupEventPack : public PackCountdown {
 public:
  EventPackPtr pack;  // Set before it starts.

  Ref<ui::Text> titleText, descriptionText;
  Ref<ui::Picture> packImage;
  Ref<ui::Panel> buyButton, popupBackground;
  Ref<Object> listingParent;
  Template diamondsRow, coinsRow, skinRow;
  std::map<PopupEventPackColor, PackTheme> themes;
  Color activeSkinColor{1};
  Color activeStandardColor{1};

  // Grants the pack unless it is gone already. No money is taken.
  void Claim();
  void CloseLogs();

 private:
  void OnStart() override;

  void ApplyTheme();
  void ListContents();
  PopupEventPackListing& AddRow(const Template& row, Color tint);
};

// The main menu's button that shows the active packs in turn. It hides while there are none.
class ScreenEventPackButton : public PackCountdown {
 public:
  Ref<ui::Picture> mainImage, nextImage;
  Ref<Object> timeLeftParent;
  Ref<Object> targetMain, targetTop, targetBottom;  // Where a picture shows, comes from and goes to.

  EventPackPtr currentEventPack, nextEventPack;
  int currentIndex = 0;
  bool started = false;
  bool switching = false;

  void FillData(bool forceRestart);
  void OpenPack();

 private:
  void OnStart() override;
  void OnEnable() override;

  Routine RotatePacks();
  void ScaleTimeBox(float height);

  Vec3 timeLeftParentStartSizeAll{1};
  float timeLeftParentStartSize = 1;
};

}  // namespace pg
