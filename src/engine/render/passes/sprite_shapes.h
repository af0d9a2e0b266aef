#pragma once

#include "engine/render/passes/draw_list.h"

namespace pg {
class Trail;
}

namespace pg::render {

// A quad for each particle, turned to the eye.
SpriteBatch ParticleSprites(const ParticleSystem& system, const Eye& eye);

// A ribbon that shows the eye its broad side.
SpriteBatch TrailSprites(const Trail& trail, const Eye& eye);

}  // namespace pg::render
