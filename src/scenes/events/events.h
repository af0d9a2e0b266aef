#pragma once

#include "engine/core/object.h"

namespace pg {

struct MainMenu;
class Widget;

// The live events of the main menu: the popup queue, the ranking widget, the offer button and the rating prompt.
// Call it after `BuildAccount`.
void BuildEvents(MainMenu& menu);

Widget AddRankingWidget(const Widget& column);
Template SeasonStartPopup();
Template SeasonEndPopup();
Template SeasonFirstEntryPopup();

Widget AddOfferButton(const Widget& column);
Template OfferPopup();

void AddRatingPrompt();

}  // namespace pg
