#pragma once

// All that a screen's builder needs. Start at frames.h and widget.h.

#include "engine/ui/canvas.h"
#include "engine/ui/carousel.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/icons.h"
#include "engine/ui/input_field.h"
#include "engine/ui/panel.h"
#include "engine/ui/picture.h"
#include "engine/ui/popup.h"
#include "engine/ui/scene_transition.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/virtual_list.h"
#include "scenes/kit/frames.h"
