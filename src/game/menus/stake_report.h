#pragma once

#include "engine/core/component.h"

namespace pg {

// On the main menu: says once what a paid match cost that ended without the player choosing to leave it.
class StakeReport : public Component {
 public:
  Template popup;  // Reads `MatchStake::Current`.

 private:
  void OnStart() override;
};

}  // namespace pg
