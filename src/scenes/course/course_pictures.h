#pragma once

namespace pg {

class Assets;

// Offers a picture of every course for its menu tile: "Icon_Level_FriendlyForest", or "Icon_Level_3" for "Level_3".
void RegisterCoursePictures(Assets& assets);

}  // namespace pg
