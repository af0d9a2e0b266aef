#pragma once

#include "engine/render/passes/draw_list.h"

namespace pg::render {

// A model with its light and its camera, ready to be drawn.
struct PhotoSet {
  DrawList list;
  View view;
  Vec3 focus{0};  // The ball that needs shadows.
  float range = 0;
};

PhotoSet Arrange(const Model& model, const Photo& photo);

// Lays an even line round whatever is not transparent, so that an icon reads on any background.
Bitmap WithInkBorder(const Bitmap& icon);

}  // namespace pg::render
