#pragma once

#include "engine/render/passes/draw_list.h"

namespace pg {
class CameraEffects;
}

namespace pg::render {

// Everything of a world but the interface layer. `effects` may be null.
DrawList GatherScene(World& world, const Eye& eye, int qualityLevel, const CameraEffects* effects);

// An object and its descendants, in studio light.
DrawList GatherTree(const Object& root, const Eye& eye);

}  // namespace pg::render
