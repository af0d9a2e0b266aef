/*
 * Turns the type name of an obstacle into the function that builds it, by walking a fixed table
 * from the top.
 */
#include "scenes/course/obstacle_registry.h"

#include "scenes/course/obstacles/builders.h"

namespace pg {

ObstacleBuilder FindObstacle(std::string_view type) {
  using namespace obstacles;
  // A type can be built only once it has a row here; declaring its builder is not enough.
  static constexpr std::pair<std::string_view, ObstacleBuilder> kBuilders[] = {
      {"bumper", BuildBumper},
      {"rotator", BuildRotator},
      {"windmill", BuildWindmill},
      {"booster", BuildBooster},
      {"boostPad", BuildBoostPad},
      {"bouncePad", BuildBouncePad},
      {"cannon", BuildCannon},
      {"catapult", BuildCatapult},
      {"ship", BuildShip},
      {"water", BuildWater},
      {"sand", BuildSand},
      {"kill", BuildKillZone},
      {"teleporter", BuildTeleporter},
      {"cameraZone", BuildCameraZone},
      {"mover", BuildMover},
      {"stomper", BuildStomper},
      {"flames", BuildFlames},
      {"douser", BuildDouser},
      {"crate", BuildCrate},
      {"barrel", BuildBarrel},
  };
  // Names must match exactly, case included: "boostPad" finds its builder, while "boostpad" ends
  // in null.
  for (const auto& [name, builder] : kBuilders) {
    if (name == type) return builder;
  }
  return nullptr;
}

}  // namespace pg
