#pragma once

#include "engine/core/math.h"

namespace pg {

// The sky, the light that comes from it, and the haze. The defaults are a clear day.
struct Atmosphere {
  Color skyTop = Rgb(0x3d99f5);
  Color skyHorizon = Rgb(0xb2e0ff);  // Also the colour of the fog.
  Color skyBottom = Rgb(0x8cc9fa);
  Color ambientSky = Rgb(0xa8b5d1);     // Falls on what faces up.
  Color ambientGround = Rgb(0x999499);  // Falls on what faces down.
  float fogStart = 10;                  // Distance from the camera.
  float fogEnd = 70;
  float shadowRange = 7;  // Half the width of the area before the camera that has shadows; less is sharper.
};

}  // namespace pg
