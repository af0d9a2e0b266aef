#include "scenes/register.h"

namespace pg {

void RegisterGame() {}

}  // namespace pg
