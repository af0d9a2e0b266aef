// The first scene: the game's name over its mascot, and the consent question.

#include "engine/animation/tween.h"
#include "engine/core/assets.h"
#include "engine/core/scenes.h"
#include "engine/render/image.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/profile/level_manager.h"
#include "game/profile/records.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/shared_popups.h"
#include "scenes/shell/shell.h"

namespace pg {
namespace {

// The widgets are a still picture apart from the mascot and the spinner. What the scene does comes
// from the three components added at the end.
void BuildLoader() {
  const Widget canvas = NewCanvas("Loader");
  canvas.Backdrop({Rgb(0x3f9bf0), Rgb(0xbfe6ff)});
  const Widget title = canvas.Column(0);
  const Widget mascot = title.Picture(Service<Assets>().Find<const Image>(IconAddress("Skin_Ghost"))).Size(480);
  // PingPong sends the mascot to y 36 and back, 0.9 seconds each way, so one full bob takes 1.8
  // seconds.
  TweenMoveLocalY(mascot, 36, 0.9f).Eased(Ease::InOutSine).PingPong();
  title.Label("Puttergeist", style::kHuge).FontSize(160);
  title.Label("Swing your phone. Beat the ghosts.", style::kCaption).FontSize(48);
  canvas.Spinner().At(Anchor::kBottom, {0, 220}).Tint(style::color::kInfo);

  // Holds the template of the consent question on the same canvas as ApkStartLoadMenu, and is in
  // place before that component is added.
  canvas.Add<ui::PopupOpener>(ConsentPopup());
  canvas.Add<ApkStartLoadMenu>();
  canvas.Add<LevelManager>();
}

}  // namespace

void RegisterLoader() { Service<Scenes>().Register("Loader", BuildLoader, kLoaderScene); }

}  // namespace pg
