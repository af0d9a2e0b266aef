#pragma once

#include "scenes/kit/widget.h"

namespace pg {

// The three-hole tutorial's video of the swing, hidden. Its button hides it again and hands the player the club.
Widget BuildSwingFilm();

}  // namespace pg
