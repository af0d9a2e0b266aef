#include "scenes/register.h"

#include "engine/core/assets.h"
#include "scenes/catalogue/models.h"

namespace pg {

void RegisterGame() {
  // Assets first: scenes may look them up.
  RegisterCatalogueModels(Service<Assets>());
}

}  // namespace pg
