/*
 * Sets up the live events of the main menu and chains their popups, so that closing one lets
 * EventManager show the next. BuildEvents creates the manager if there is none yet, then adds the
 * widgets of the menu's right column and the rating prompt. The wrapped popups use the manager's
 * singleton when they are built, so it has to exist by then.
 */
#include "scenes/events/events.h"

#include "game/menus/event_manager.h"
#include "game/online/backend_manager.h"
#include "game/shell/screen_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"
#include "scenes/menu/main_menu.h"

namespace pg {
namespace {

// Closing the popup gives the next in the queue its turn.
Template InQueue(Template popup) {
  popup.build = [build = std::move(popup.build)](Object& root) {
    // The wrapped builder runs first, because it puts on the root the popup whose closing is
    // listened to.
    build(root);
    root.Get<ui::Popup>()->onClosed.Listen(*EventManager::singleton, &EventManager::ShowQueuePacksDelay);
  };
  return popup;
}

void AddEventManager() {
  Object& object = NewObject("EventManager");
  object.Add<ui::PopupOpener>();
  auto& events = object.Add<EventManager>();
  events.packPopup = InQueue(OfferPopup());
  events.seasonStartPopup = InQueue(SeasonStartPopup());
  events.seasonEndPopup = InQueue(SeasonEndPopup());
  events.seasonFirstEntryPopup = InQueue(SeasonFirstEntryPopup());
}

// Whether the account may still start the starter pack, which then has the offer button.
bool StarterPackOffered() {
  // Without a backend or a signed-in user, or before the packs are checked, the answer is no.
  const BackendManager* gateway = BackendManager::singleton;
  const EventManager& events = *EventManager::singleton;
  return gateway && gateway->User && gateway->packsChecked && !events.HasPack(kStarterPack) &&
         !events.IsDeactivated(kStarterPack);
}

void AddGiftButton(const MainMenu& menu) {
  auto& screen = menu.home.Get<ScreenMainMenu>();
  const Widget gift = menu.rightButtons.TileButton("GIFT", "redeem", style::kSpecial);
  gift.OnTap(screen, [&screen] { screen.AddEvent(kStarterPack); });
  menu.rightButtons.Add<LookSync>([gift] { gift.Hidden(!StarterPackOffered()); });
}

}  // namespace

void BuildEvents(MainMenu& menu) {
  if (!EventManager::singleton) AddEventManager();
  menu.registry.authenticationPopup = InQueue(menu.registry.authenticationPopup);
  // Has to precede AddGiftButton, which fetches this component from the home screen.
  menu.home.Add<ScreenMainMenu>();
  AddRankingWidget(menu.rightButtons);
  menu.registry.eventPackButton = AddOfferButton(menu.rightButtons);
  AddGiftButton(menu);
  AddRatingPrompt();
}

}  // namespace pg
