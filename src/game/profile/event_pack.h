#pragma once

#include "base/clock.h"
#include "game/profile/records.h"

namespace pg {

// An offer pack as the game holds it.
struct EventPack {
  std::string packName;
  EventPackType type = EventPackType::StarterPack;
  std::string titleText;
  std::string descriptionText;
  ImagePtr packImage;
  double timestamp = 0;  // The end of the offer in Unix seconds.
  int coins = 0;
  int diamonds = 0;
  SkinPtr skin;
  ChestPtr chest;
  bool privateOffer = false;
  DateTime notificationTime;
  std::string notificationTitle;
  std::string notificationBody;
  PopupEventPackColor color = PopupEventPackColor::green;
};
using EventPackPtr = std::shared_ptr<EventPack>;

}  // namespace pg
