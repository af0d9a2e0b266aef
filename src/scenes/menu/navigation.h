#pragma once

#include <functional>
#include <vector>

#include "engine/core/singleton.h"
#include "scenes/kit/widget.h"

namespace pg {

enum class MenuTab { kShop, kHome, kSkins, kNone };

// A button action that shows a screen of the menu in place of the others.
std::function<void()> GoTo(Object& screen);
// Leaves the screen in front for the one that was there before it, however either was shown.
void GoBack();
void GoHome();

// Tells the navigation when its screen appears.
class MenuScreen : public Component {
 public:
  explicit MenuScreen(MenuTab tab) : tab(tab) {}

  const MenuTab tab;
  // A screen that can show all it has side by side, in a landscape window at least this many canvas units wide, gets
  // the window's width there, and `arrange` lays it out for that width or, with 0, for the upright column that every
  // other screen stays.
  float spansFrom = 0;
  std::function<void(float width)> arrange;
  // In a column lower than its canvas, it appears with its lower end in sight, where its main action is.
  bool showsItsEndFirst = false;

 private:
  friend class MenuNavigation;

  void OnEnable() override;

  float arrangedFor = 0;
  bool endPending = false;
};

// Remembers the way from the home screen to the one in front, and keeps the tab bar in step. Screens are shown by
// activating them, with or without hiding the others, so it only watches.
class MenuNavigation : public Component {
 public:
  static inline Singleton<MenuNavigation> singleton;

  // Adds the tab bar to the canvas and gives it.
  Widget BuildTabBar(const Widget& canvas);
  void Appeared(MenuScreen& screen);
  void Back();

 private:
  void OnCreate() override { singleton = this; }
  void OnLateUpdate() override;

  void OpenTab(MenuTab tab) const;
  // Lets the canvas span a landscape window while the screen in front has a layout for it.
  void Arrange(MenuScreen& front);
  std::vector<Ref<MenuScreen>>::iterator Front();

  std::vector<Ref<MenuScreen>> trail;
  Ref<Object> tabBar;
};

inline constexpr float kTabBarHeight = 170;

}  // namespace pg
