#pragma once

#include "scenes/kit/widget.h"

namespace pg {

struct MainMenu;

// The list of levels behind the menu's campaign button.
void BuildCampaignScreen(MainMenu& menu);

// One scene for each level of the catalogue, under its name.
void RegisterCampaignScenes();

Template CampaignResultTemplate(std::string title);

// Three sockets in a row, each `size` wide.
struct StarRow {
  StarRow(const Widget& parent, float size, Color socket);

  Widget row;
  Widget filled;  // Its children are the golden stars, all hidden.
};

}  // namespace pg
