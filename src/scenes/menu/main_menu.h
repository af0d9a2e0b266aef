#pragma once

#include "scenes/kit/frames.h"
#include "scenes/menu/navigation.h"

namespace pg {

class ScreenManager;

// The frame of the main menu while its scene is built. Each feature has one `void Build...(MainMenu&)`, called from
// main_menu.cpp, that adds its screens and binds its buttons:
//
//   const ScreenFrame screen = menu.AddScreen("Campaign Screen", "Campaign");
//   menu.campaign.OnTap(GoTo(screen));
struct MainMenu {
  explicit MainMenu(ScreenManager& registry);

  // Screens start hidden. This one has a title and a back button.
  ScreenFrame AddScreen(std::string name, std::string title) const;
  // An empty one. With a tab, that tab opens it and the screen ends above the tab bar.
  Widget AddBareScreen(std::string name, MenuTab tab = MenuTab::kNone) const;
  // For ScreenManager::OpenOverlay; its cross lets it slide out again.
  CardFrame AddOverlay(std::string name, std::string title) const;

  ScreenManager& registry;

  // The 3D background.
  Object& background;
  Object& ballPlace;  // The middle of the ball, scaled for one of true size, whose front is +Z.
  Object& cameraRig;  // At rest at the origin, for clips to move; the camera is its child.

  Widget canvas;
  Widget screens;
  Widget topBar;  // An empty strip over every screen, for the level bar.
  Widget overlays;

  // The home screen.
  Widget home;
  Widget leftButtons;   // A column for IconButtons: inbox, friends, settings.
  Widget rightButtons;  // A column for TileButtons: ranking, offer, free rewards.
  // What stands over the island between the two columns: the name. A landscape window shows the play buttons beside
  // the island rather than under it.
  Widget header;
  Widget quickPlay;
  Widget classic, campaign, royale, friendMatches;
  Widget chests;  // A row, 236 tall, for the four slots.

 private:
  void SpreadHomeInLandscape(const Widget& play) const;
  void CentreIsland(float across) const;
};

void RegisterMainMenu();

}  // namespace pg
