#pragma once

#include "engine/core/object.h"

namespace pg {

struct MainMenu;

// The economy's share of the main menu: level bar, chests, free rewards, shop, wardrobe, menu ball and adverts.
void BuildEconomy(MainMenu& menu);

void BuildChests(MainMenu& menu);
void BuildFreeRewards(MainMenu& menu);
void BuildShop(MainMenu& menu);
void BuildWardrobe(MainMenu& menu);
void BuildAdvertCard();

Template SkinPreviewPopup();
Template BuySkinPopup();
Template LevelUpTemplate();

}  // namespace pg
