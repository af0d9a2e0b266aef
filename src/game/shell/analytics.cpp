/*
 * Logs a select-content event through the backend client, leaving out the item parameter when the
 * id is empty instead of sending an empty value.
 */
#include "game/shell/analytics.h"

#include "backend/client/analytics.h"
#include "backend/client/client.h"
#include "engine/core/service.h"

namespace pg {

void LogSelectContent(const std::string& contentType, const std::string& itemId) {
  backend::EventParameters parameters{{backend::analytics::kContentType, contentType}};
  if (!itemId.empty()) parameters[backend::analytics::kItemId] = itemId;
  Service<backend::Client>().LogEvent(backend::analytics::kSelectContent, parameters);
}

}  // namespace pg
