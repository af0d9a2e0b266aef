#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/mesh_renderer.h"

namespace pg {

// A service. Level 0 draws without multisampling, outlines and ambient occlusion; any other level draws them.
struct Graphics {
  int qualityLevel = 1;
};

// On a camera: which effects it may use. A camera without one uses all that the quality level allows.
class CameraEffects : public Component {
 public:
  bool outlines = true;
  bool postProcessing = true;         // Lets an EffectsVolume take effect.
  bool mobilePostProcessing = false;  // Slightly richer colours, at no cost per pixel.
};

// Asks for full-screen effects while it is active.
class EffectsVolume : public Component {
 public:
  bool ambientOcclusion = true;
};

// Draws a line round its targets. Targets that are gone are skipped.
class Outline : public Component {
 public:
  std::vector<Ref<MeshRenderer>> targets;
  Color color = Rgb(0x17264c);
  float width = 3;  // In 1080ths of the screen's width.
};

}  // namespace pg
