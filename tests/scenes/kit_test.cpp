/*
 * Taps and drags the kit's controls in a bare scene, and checks the values they end up with and
 * the texts on show.
 */
#include "scenes/kit/kit.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "support/game_harness.h"

namespace pg {
namespace {

TEST(Kit, ItsControlsAnswerToTouchesFromInsideAScrollView) {
  GameHarness game;
  Ref<ui::Toggle> toggle;
  Ref<ui::Slider> slider;
  Ref<ui::Dropdown> dropdown;
  game.ShowScene([&] {
    const Widget list = ScreenFrame(NewCanvas("Canvas").Box(), "Controls").Scroll();
    toggle = list.Toggle();
    slider = list.Slider();
    // Pushes the dropdown far down, so that reaching it takes scrolling.
    list.Space(3000);
    dropdown = list.Dropdown("Course", {"Forest", "Cove"});
  });

  game.Tap("Toggle");
  EXPECT_TRUE(toggle->on);
  EXPECT_EQ(Service<Audio>().TimesPlayed("Toggle"), 1);

  const Vec2 middle = game.Locate("Slider");
  game.TapAt(middle);
  EXPECT_NEAR(slider->value, 0.5f, 0.01f);
  // Ends 200 away from the slider's line, yet the value must follow to its upper limit, exactly 1.
  game.Drag(middle, {539, middle.y + 200});
  EXPECT_EQ(slider->value, 1);

  // The first tap opens the list at the current choice, the second picks Cove, entry 1.
  game.Tap("Forest");
  game.Tap("Cove");
  game.Run(0.3f);
  EXPECT_EQ(dropdown->value, 1);
  EXPECT_TRUE(game.Shows("Cove"));
  EXPECT_FALSE(game.Shows("Forest"));
}

TEST(Kit, AnEmptyListSaysSoUntilItHasARow) {
  GameHarness game;
  Ref<Object> rows;
  game.ShowScene([&] { rows = NewCanvas("Canvas").Scroll().WhenEmpty("Nobody yet").Content(); });
  game.Step();
  EXPECT_TRUE(game.Shows("Nobody yet"));
  Widget(*rows).ListRow();
  game.Step();
  EXPECT_FALSE(game.Shows("Nobody yet"));
}

}  // namespace
}  // namespace pg
