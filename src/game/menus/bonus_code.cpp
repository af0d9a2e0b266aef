/*
 * Checks a typed bonus code: blanks are trimmed first, so a field of spaces counts as empty, and
 * the backend is asked only with a network and a code.
 */
#include "game/menus/bonus_code.h"

#include "backend/client/names.h"
#include "engine/core/platform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"

namespace pg {

void PopupEnterBonuscode::CheckCode() {
  if (currentlyChecking) return;
  const std::string code(backend::TrimBlanks(bonusInputfield->text));
  if (!Service<Platform>().isNetworkReachable()) {
    feedback::SetText(errorText, "no internet connection");
  } else if (code.empty()) {
    feedback::SetText(errorText, "Please enter a code");
  } else {
    // Set before the request, so that further taps return early.
    currentlyChecking = loadingOpen = true;
    feedback::OpenLoading();
    BackendManager::singleton->CheckBonuscode(code);
  }
}

}  // namespace pg
