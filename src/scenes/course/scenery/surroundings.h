/*
 * Declares the makers of cloud and far island meshes, shaped by theme and generator.
 */
#pragma once

#include "engine/render/mesh.h"
#include "scenes/course/theme.h"

namespace pg {

class Random;

MeshPtr CloudModel(const CourseTheme& theme, Random& random);
MeshPtr FarIslandModel(const CourseTheme& theme, int variant, Random& random);

}  // namespace pg
