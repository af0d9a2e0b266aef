#pragma once

#include <string>

#include "engine/core/component.h"

namespace pg {

// The tag that floats above a ghost. Child 0 is the label; that one's child 0 marks the player's own ghost.
class PlayerName : public Component {
 public:
  bool customName = false;
  bool dontHideName = false;

  void SetCustomName(const std::string& name);

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  void ShowName(const std::string& name);
};

}  // namespace pg
