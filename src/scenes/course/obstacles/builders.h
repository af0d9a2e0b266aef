/*
 * Declares the functions that set up obstacles, each on the object of the site it is given. They
 * share the signature of ObstacleBuilder, so that the registry can keep them in one table as plain
 * function pointers. A builder with other parameters or a result would not fit there.
 */
#pragma once

#include "scenes/course/obstacle_registry.h"

// One builder for each type in docs/obstacles.md.
namespace pg::obstacles {

void BuildBumper(const ObstacleSite& site);
void BuildRotator(const ObstacleSite& site);
void BuildWindmill(const ObstacleSite& site);
void BuildBooster(const ObstacleSite& site);
void BuildBoostPad(const ObstacleSite& site);
void BuildBouncePad(const ObstacleSite& site);
void BuildCannon(const ObstacleSite& site);
void BuildCatapult(const ObstacleSite& site);
void BuildShip(const ObstacleSite& site);
void BuildWater(const ObstacleSite& site);
void BuildSand(const ObstacleSite& site);
void BuildKillZone(const ObstacleSite& site);
void BuildTeleporter(const ObstacleSite& site);
void BuildCameraZone(const ObstacleSite& site);
void BuildMover(const ObstacleSite& site);
void BuildStomper(const ObstacleSite& site);
void BuildFlames(const ObstacleSite& site);
void BuildDouser(const ObstacleSite& site);
void BuildCrate(const ObstacleSite& site);
void BuildBarrel(const ObstacleSite& site);

}  // namespace pg::obstacles
