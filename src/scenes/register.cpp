/*
 * Fills the registries in one fixed order: models and course pictures go into the Assets service,
 * the catalogue follows, and the loader, the menu and the playable scenes come last, since they
 * may look those assets up.
 */
#include "scenes/register.h"

#include "engine/core/assets.h"
#include "scenes/campaign/campaign.h"
#include "scenes/catalogue/catalogue.h"
#include "scenes/catalogue/models.h"
#include "scenes/course/course_pictures.h"
#include "scenes/menu/main_menu.h"
#include "scenes/play/match_scene.h"
#include "scenes/race/race.h"
#include "scenes/shell/shell.h"
#include "scenes/tutorial/tutorials.h"

namespace pg {

void RegisterGame() {
  // Assets first: scenes may look them up.
  RegisterCatalogueModels(Service<Assets>());
  RegisterCoursePictures(Service<Assets>());
  RegisterCatalogue();

  RegisterLoader();
  RegisterMainMenu();
  RegisterClassicScenes();
  RegisterRaceScene();
  RegisterTutorials();
  RegisterCampaignScenes();
}

}  // namespace pg
