#pragma once

#include <map>

#include "autoplay/stroke_book.h"

namespace pg::autoplay {

// Ghost files by their paths under content/house.
using Ghosts = std::map<std::string, SaveDocument>;

// Writes a recorded run into the files that hold it, as a player's game would have written them.
void AddToGhosts(Ghosts& ghosts, const Course& course, const Run& run, const Recording& recording);

// The text of content/house/seed.json for the stroke books as they are on disk: players, boards, pools and files.
std::string SeedText();

}  // namespace pg::autoplay
