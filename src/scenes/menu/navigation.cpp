/*
 * Moves between the menu's screens and keeps a trail of those shown, so that Back can retrace it.
 * A screen that becomes active reports itself through OnEnable, which puts it at the trail's end.
 * Late in the frame the navigation finds the last live screen on the trail, drops what follows it,
 * and fits the tab bar and the canvas to it. The navigation must exist before a screen is enabled,
 * and the tab bar before the first late update with a live screen.
 */
#include "scenes/menu/navigation.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/snapshot.h"
#include "game/shell/screen_manager.h"
#include "scenes/kit/back_button.h"
#include "scenes/kit/kit.h"

namespace pg {

// Holds a Ref because the action outlives this call; the screen must still exist when the action
// runs.
std::function<void()> GoTo(Object& screen) {
  return [target = Ref<Object>(screen)] { ScreenManager::ShowScreen(*target); };
}

void GoBack() { MenuNavigation::singleton->Back(); }

void GoHome() { ScreenManager::ShowScreen(*ScreenManager::singleton->mainMenu); }

void MenuScreen::OnEnable() {
  // Each screen appears from its top, also where the one before had its page scrolled; one that shows its end first
  // scrolls there once the frame's handlers are done with it.
  ui::ScrollToStart(Owner());
  endPending = showsItsEndFirst;
  MenuNavigation::singleton->Appeared(*this);
}

Widget MenuNavigation::BuildTabBar(const Widget& canvas) {
  struct Tab {
    const char* label;
    const char* icon;
    MenuTab tab;
  };
  const Widget bar = canvas.Row(16).Named("Tab Bar").Height(kTabBarHeight).At(Anchor::kBottom).Padding({40, 0, 40, 14});
  bar.AlignChildren(Anchor::kBottom)
      .Background(style::Flat(style::color::kInk, 0))
      .Get<ui::Panel>()
      .reachesWindowSides = true;
  // The order must match MenuTab, since OnLateUpdate compares a button's sibling index with the
  // tab's number: Shop 0, Home 1, Skins 2.
  for (const auto& [label, icon, tab] : {Tab{"Shop", "storefront", MenuTab::kShop}, Tab{"Home", "home", MenuTab::kHome},
                                         Tab{"Skins", "checkroom", MenuTab::kSkins}}) {
    const Widget button = bar.TileButton(label, icon).Height(166).OnTap(*this, [this, tab = tab] { OpenTab(tab); });
    if (tab == MenuTab::kHome) WithBackKey(button);
  }
  tabBar = bar;
  return bar;
}

void MenuNavigation::OpenTab(MenuTab tab) const {
  for (const MenuScreen* screen : Owner().GetAllInChildren<MenuScreen>()) {
    if (screen->tab == tab && !screen->IsLive()) ScreenManager::ShowScreen(screen->Owner());
  }
}

void MenuNavigation::Appeared(MenuScreen& screen) {
  // Cuts the trail from the screen's earlier place onwards, so no screen is on it twice: with A,
  // B, C, a return to B leaves A, B. A new screen cuts nothing.
  trail.erase(std::find(trail.begin(), trail.end(), &screen), trail.end());
  trail.emplace_back(screen);
  // The shop hides the island and leaves it to the next screen to bring it back.
  if (const ScreenManager* registry = ScreenManager::singleton; registry && registry->bgStuff)
    registry->bgStuff->SetActive(true);
}

std::vector<Ref<MenuScreen>>::iterator MenuNavigation::Front() {
  const auto front =
      std::find_if(trail.rbegin(), trail.rend(), [](const auto& screen) { return screen && screen->IsLive(); });
  // The base of a reverse iterator is one past its element, hence the step back.
  return front == trail.rend() ? trail.end() : std::prev(front.base());
}

void MenuNavigation::Back() {
  const auto front = Front();
  if (front == trail.end() || front == trail.begin()) return GoHome();
  // Copied first, since the erase below ends the life of the entry in front and makes its iterator
  // invalid.
  const Ref<MenuScreen> left = *front, previous = *std::prev(front);
  trail.erase(front, trail.end());
  left->SetActive(false);
  previous->SetActive(true);
}

void MenuNavigation::OnLateUpdate() {
  const auto front = Front();
  if (front == trail.end()) return;
  // Whatever follows the last live screen has been hidden or destroyed, and Back must not return
  // to it.
  trail.erase(front + 1, trail.end());
  Object& screen = (*front)->Owner();
  if (screen.Parent()->Children().back() != &screen) screen.SetSiblingIndex(screen.Parent()->ChildCount());

  Arrange(**front);

  const MenuTab lit = (*front)->tab;
  tabBar->SetActive(lit != MenuTab::kNone);
  tabBar->GetInChildren<ui::PressedByBackKey>()->SetEnabled(lit != MenuTab::kHome);
  for (Object* tab : tabBar->Children()) {
    // kNone is 3 and matches none of the three buttons.
    tab->Get<ui::Panel>()->style =
        tab->SiblingIndex() == static_cast<int>(lit) ? style::kInfo : style::Flat(ui::kClear);
  }
}

void MenuNavigation::Arrange(MenuScreen& front) {
  const float width = ui::LandscapeWidth(Service<Input>().ScreenSize());
  // With spansFrom at 1600, a width of 1800 gives 1800 and one of 1500 gives 0, the column. The
  // default of 0 never spans.
  const float spanned = front.spansFrom > 0 && width >= front.spansFrom ? width : 0;
  Owner().GetInParents<ui::Canvas>()->keepsSizeInLandscape = spanned > 0;
  for (MenuScreen* screen : Owner().GetAllInChildren<MenuScreen>()) {
    // Screens behind the front one are laid out too, but only on a change. As arrangedFor begins
    // at 0, a screen must be built as a column.
    if (!screen->arrange || screen->arrangedFor == spanned) continue;
    screen->arrangedFor = spanned;
    screen->arrange(spanned);
    // Where the window became too narrow for it.
    screen->endPending |= screen == &front && screen->showsItsEndFirst;
  }
  // Comes after the layout, whose height decides where the end is, and clears the request so that
  // the player can scroll away.
  if (std::exchange(front.endPending, false)) ui::ScrollToEnd(front.Owner());
}

}  // namespace pg
