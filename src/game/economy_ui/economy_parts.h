#pragma once

#include <functional>
#include <string>

#include "backend/client/signal.h"
#include "game/profile/records.h"

// What several of the economy's screens do alike.
namespace pg {

namespace ui {
class Picture;
class Text;
}  // namespace ui

// Puts the icon of an item or a chest into the picture once it has loaded.
void ShowIcon(ui::Picture& picture, const std::string& key);

// The text asset that says what the player calls an item.
inline std::string NameAddress(const std::string& itemKey) { return "Name_" + itemKey; }
// An item without a name goes by its key.
std::string ItemName(const std::string& itemKey);

// A rank's badge is hidden for common items.
void ShowRank(Object& badge, skinRank rank);

// Leaves `screen` for the chest screen, or for the main menu while the chest has to wait.
void LeaveForGrantedChest(Object& screen, ChestPtr chest);

// One screen's use of rewarded adverts. The outcome is announced to the whole app, so it listens only while it offers
// one.
class AdvertOffer {
 public:
  // Shows an advert, or the error popup when none is ready.
  static void Show();

  void Listen(std::function<void()> reward);
  void StopListening();

 private:
  backend::Subscription completed;
  backend::Subscription skipped;
};

}  // namespace pg
