#include "scenes/events/events.h"

#include "game/menus/event_manager.h"
#include "game/shell/screen_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/main_menu.h"

namespace pg {
namespace {

// Closing the popup gives the next in the queue its turn.
Template InQueue(Template popup) {
  popup.build = [build = std::move(popup.build)](Object& root) {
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

}  // namespace

void BuildEvents(MainMenu& menu) {
  if (!EventManager::singleton) AddEventManager();
  menu.registry.authenticationPopup = InQueue(menu.registry.authenticationPopup);
  menu.home.Add<ScreenMainMenu>();
  AddRankingWidget(menu.rightButtons);
  menu.registry.eventPackButton = AddOfferButton(menu.rightButtons);
  AddRatingPrompt();
}

}  // namespace pg
