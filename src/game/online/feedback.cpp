/*
 * Forwards loading, popup and banner calls to the screen and message singletons, and writes
 * coloured texts into labels. A missing target is skipped, or answered with an empty string or a
 * zero vector, so callers need no checks of their own.
 */
#include "game/online/feedback.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/shell/messages_manager.h"
#include "game/shell/screen_manager.h"

namespace pg::feedback {

void OpenLoading() {
  if (ScreenManager::singleton) ScreenManager::singleton->OpenLoading();
}

void CloseLoading() {
  if (ScreenManager::singleton) ScreenManager::singleton->CloseLoading();
}

void CloseLoadingAndPopups() {
  CloseLoading();
  if (ScreenManager::singleton) ScreenManager::singleton->CloseAllPopups();
}

void Banner(const std::string& text) {
  if (MessagesManager::singleton) MessagesManager::singleton->ShowMessage(text);
}

std::string TextOf(const ui::InputField* field) { return field ? field->text : ""; }

void SetText(ui::Text* label, std::string text, Color color) {
  if (!label) return;
  label->text = std::move(text);
  label->style.color = color;
}

void Fail(ui::Text* label, const std::string& text) {
  CloseLoading();
  // SetText ignores a null label, so the banner takes over exactly then and the text is not shown
  // twice.
  if (!label) Banner(text);
  SetText(label, text);
}

Vec3 RewardPoint() { return ScreenManager::singleton ? ScreenManager::singleton->BonusSpawnPosition() : Vec3(0); }

}  // namespace pg::feedback
