#pragma once

namespace pg {

class Assets;

// Adds the templates of the ball skins (label "Skin") and hats (label "Hat") under their keys, those of the chests as
// "Model_" plus their names, and an "Icon_" image for each of them, for the currencies and for the wardrobe's buttons.
void RegisterCatalogueModels(Assets& assets);

}  // namespace pg
