/*
 * Checks the small interface effects one at a time on an otherwise empty canvas. Each test builds
 * its widgets in a callback, keeps references to them and then runs the game for set times, so
 * that it can look at the start, the middle and the end of an effect. Most go on to repeat or undo
 * the effect, since one that does not reset itself would pass the first time only.
 */
#include "game/shell/ui_effects.h"

#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/render/image.h"
#include "game/profile/big_manager.h"
#include "game/shell/scroll_to_center.h"
#include "game/shell/ui_worldcanvas_on_top.h"
#include "scenes/kit/kit.h"
#include "support/game_harness.h"

namespace pg {
namespace {

class UiEffects : public testing::Test {
 protected:
  // The callback fills a new canvas while the scene is being built. A test may call this again for
  // a further case and must then take its references anew.
  void Show(const std::function<void(Widget)>& build) {
    game.ShowScene([&] { build(NewCanvas("Canvas")); });
  }

  GameHarness game;
};

TEST_F(UiEffects, ARowSlidesAndPopsIntoItsPlaceEachTimeItIsShown) {
  Ref<Object> row;
  Show([&](Widget canvas) {
    // Hidden at first, so that the effects begin with SetActive and not with the scene.
    row = canvas.Column().ListRow().Hidden();
    row->Add<UiEffectMoveVertical>(-300, 0.2f);
    row->Add<UiEffectScaleUp>(/*onEnable=*/true);
  });
  for (int showing = 0; showing < 2; ++showing) {
    row->SetActive(true);
    EXPECT_EQ(row->LocalScale().x, 0);
    game.Run(0.15f);
    // The delay of 0.2 seconds is not over, so the row still waits at its offset. Its scale was
    // already 0 before the first frame, which keeps it from flashing up whole.
    EXPECT_EQ(row->LocalPosition().y, -300);
    game.Run(0.6f);
    EXPECT_EQ(row->LocalPosition().y, 0);
    EXPECT_EQ(row->LocalScale().x, 1);
    row->SetActive(false);
  }
}

TEST_F(UiEffects, AShrunkenRowClosesItsGapAndComesBackWhole) {
  Ref<UiEffectScaleDown> effect;
  Ref<ui::Rect> list;
  Show([&](Widget canvas) {
    const Widget column = canvas.Column(0);
    list = column;
    effect = column.ListRow(200).Add<UiEffectScaleDown>();
  });
  int finished = 0;
  effect->LayoutGroupFade = true;
  effect->fadeSpeed = 2;
  effect->finished.Listen([&] { ++finished; });

  effect->DisableUI();
  game.Run(0.1f);
  // A second call while the row shrinks must not start it again. At 0.85 seconds the gap of 200 is
  // about half closed.
  effect->DisableUI();
  game.Run(0.75f);
  EXPECT_NEAR(list->Size().y, 100, 15);
  game.Run(0.35f);
  EXPECT_FALSE(effect->Owner().IsActive());
  effect->SetActive(true);
  // The layout needs a frame to give the row its height back.
  game.Step();
  EXPECT_EQ(list->Size().y, 200);
  EXPECT_EQ(effect->Owner().LocalScale().x, 1);

  effect->DestroyUI();
  game.Run(0.7f);
  EXPECT_FALSE(effect);
  // Two calls to DisableUI and one to DestroyUI have fired this once in all.
  EXPECT_EQ(finished, 1);
}

TEST_F(UiEffects, TheSearchChangesItsImageAtEveryHalfTurnUntilTheGhostArrives) {
  Ref<UiEffectSearching> search;
  Show([&](Widget canvas) {
    // The singleton may be there already, and a second one is not wanted.
    if (!BigManager::singleton) NewObject("Profile").Add<BigManager>();
    search = canvas.Add<UiEffectSearching>();
    search->searchingText = canvas.Label("Searching");
    search->connectedText = canvas.Label("Connected");
    search->ball = canvas.Picture();
    for (int i = 0; i < 3; ++i) search->images.push_back(Image::FromBitmap({}));
  });
  for (int turn = 1; turn <= 12; ++turn) {
    const int before = search->currentImage;
    // The sound marks each half turn, so its count tells when to look.
    game.WaitFor("a sweep", [&] { return Service<Audio>().TimesPlayed("Sweep Short") == turn; });
    EXPECT_NE(search->currentImage, before);
    EXPECT_EQ(search->ball->Get<ui::Picture>()->image, search->images[search->currentImage]);
    // The picture is then nearly edge-on, which hides the change of image.
    EXPECT_NEAR(search->ball->Right().x, 0, 0.3f);
  }
  BigManager::singleton->ghostDownloaded = true;
  game.Step();
  EXPECT_EQ(game.Texts(), std::vector<std::string>{"Connected"});

  // Showing the search again after the flag is cleared must undo the connected state.
  search->SetActive(false);
  BigManager::singleton->ghostDownloaded = false;
  search->SetActive(true);
  EXPECT_EQ(game.Texts(), std::vector<std::string>{"Searching"});
  EXPECT_TRUE(search->ball->IsActive());
}

TEST_F(UiEffects, TheEndOfAVideoIsRelayedAndShowsItsFollowerLater) {
  Ref<Object> follower;
  int finished = 0;
  Show([&](Widget canvas) {
    canvas.Add<VideoPlayer>(MakeClip({.minimumLength = 1}));
    auto& relay = canvas.Add<UiEffectVideoEnded>();
    relay.enableWithDelay = follower = canvas.Button("Next").Hidden();
    relay.videoFinished.Listen([&] { ++finished; });
  });
  // The clip has ended and been reported, but the follower's delay runs on until some time before
  // 3.2 seconds.
  game.Run(2.8f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(follower->IsActive());
  game.Run(0.4f);
  EXPECT_TRUE(follower->IsActive());
}

TEST_F(UiEffects, CentringStopsAtTheEndsAndLeavesAShortListAlone) {
  struct Case {
    int rows, target;
    float scrolled;
  };
  // Rows are 100 high in a view of 500. Row 41 has its middle at 4150, less half a view gives
  // 3900. Row 99 would give 9700 but stops at 10000 - 500 = 9500, and row 0 would give -200 but
  // stops at 0. Five rows just fill the view, so nothing moves.
  for (const auto [rows, target, scrolled] :
       {Case{100, 41, 3900}, Case{100, 0, 0}, Case{100, 99, 9500}, Case{5, 4, 0}, Case{2, 1, 0}}) {
    Ref<ui::VirtualList> list;
    Ref<ScrollToCenter> centring;
    Show([&](Widget canvas) {
      const Widget view = canvas.List(100, 0).Height(500);
      list = view;
      centring = view.Add<ScrollToCenter>();
    });
    list->SetRows(rows, [](Object& parent, int) -> Object& { return Widget(parent).ListRow(); });
    centring->CenterOnItem(*list->KeepRow(target).Get<ui::Rect>());
    EXPECT_NEAR(list->Owner().LocalPosition().y, scrolled, 0.01f) << target << " of " << rows;
  }
}

TEST_F(UiEffects, ACanvasOnTopSharesOneCopyOfAMaterialAndSkipsAGraphicWithout) {
  Ref<ui::Graphic> first, second, elsewhere;
  Show([&](Widget canvas) {
    const Widget tag = MakeWorldCanvas(NewObject("Tag"), {300, 80}, 0.3f);
    tag.Add<UiWorldcanvasOnTop>();
    // A graphic without a material must be skipped with one log line and not stop the others.
    tag.Label("Bare").Get<ui::Text>().material = nullptr;
    first = tag.Panel(style::kPill);
    second = tag.Label("Bot Birdie");
    elsewhere = canvas.Label("Other");
  });
  EXPECT_EQ(first->material, second->material);
  EXPECT_FALSE(first->HidesBehindScenery());
  // Graphics on other canvases keep the original material, which shows that only a copy was
  // changed.
  EXPECT_TRUE(elsewhere->HidesBehindScenery());
  EXPECT_EQ(game.TimesLogged("UiWorldcanvasOnTop: skipping target without material Label.Text"), 1);
}

}  // namespace
}  // namespace pg
