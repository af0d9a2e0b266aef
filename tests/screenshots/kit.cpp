/*
 * Shows the widgets of the kit together, in a full screen, a popup and a carousel, so that a
 * change to their style can be seen at once. Three builders assemble the content, and a single
 * test shows them in turn, presses a button to open the popup and finally changes the shape of the
 * window. The texts and numbers are samples chosen to fill or overfill their widgets; nothing
 * comes from a profile or a backend.
 */
#include "scenes/kit/kit.h"

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/render/image.h"
#include "engine/render/interface_pass.h"
#include "support/game_harness.h"

namespace pg {
namespace {

ImagePtr ImageAt(std::string_view address) { return Service<Assets>().Find<const Image>(address); }

// Fills the popup that the footer button of BuildWidgets opens; it is handed over there as a
// function and runs only when the button is tapped.
void BuildPopup(Object& root) {
  const CardFrame card = PopupCard(root, "Popup card");
  // Rich turns the tags in this text into formatting; the length is there to force a line break.
  card.Label("A body text that is long enough to wrap, with <i>italics</i> and <color=#ee4553>colour</color>.").Rich();
  const Widget model = card.Model(360);
  // A model from the 3D world inside the interface. It is scaled by 125 because canvas units are
  // far smaller than world units, and its whole hierarchy moves to the interface layer, since a
  // part left on another layer would not be drawn with the popup.
  Instantiate(*Service<Assets>().Find<Template>("Skin_Wheel"), model.Content())
      .SetLocalScale(125)
      .SetLocalEuler({0, 140, 0})
      .SetLayerRecursively(kInterfaceLayer);
  card.Input("Enter your code");
  card.Password("Password");
  card.Label("An error text", style::kError);
  card.Dropdown("Course", {"Friendly Forest", "Pirate Cove", "Frost Peaks"});
  card.Link("A quiet link");
  card.below.Button("CONTINUE");
}

void BuildWidgets() {
  const ScreenFrame screen(NewCanvas("Canvas").Box(), "Widget kit", [] {});
  const Widget tabs = screen.Tabs();
  tabs.Tab("Global", "public");
  tabs.Tab("Friends", "people");
  screen.Button("QUICK PLAY", style::kMain).Size(780, 180);
  const Widget tiles = screen.Row();
  tiles.TileButton("Classic", "golf_course", style::kGo);
  tiles.TileButton("Campaign", "star", style::kInfo);
  tiles.TileButton("Royale", "sports_score", style::kSpecial);
  tiles.TileButton("Friends", "swap_horiz", style::kAlert).Badge("12");
  const Widget small = screen.Row();
  small.IconButton("mail").Badge("2");
  small.RoundButton("visibility", style::kInfo);
  small.Button("250", style::kGo, "coin");
  // Disabled, so that this look can be compared with the enabled button beside it.
  small.Button("40", style::kInfo, "diamond").Disabled();
  const Widget pills = screen.Row();
  pills.Pill("1,240", "coin");
  pills.Pill("57", "diamond");
  pills.Pill("2h 14m", "timer", style::kSpecial);
  pills.Toggle(true);
  screen.Bar().Get<ui::Slider>().value = 0.6f;

  const Widget card = screen.Card();
  const Widget top = card.Row();
  top.Picture(ImageAt("Icon_Chest_Rare")).Size(150);
  const Widget words = top.Column(0);
  words.Label("A heading", style::kHeading).Left();
  words.Label("and a note beneath it", style::kNote).Left();
  top.Spinner();
  card.Slider(0.3f);

  // The list gets a count and a function that builds the row for an index, so ten thousand rows
  // need not be written out. Indices start at 0, hence the + 1 in the label.
  screen.List().Get<ui::VirtualList>().SetRows(10'000, [](Object& list, int index) -> Object& {
    const Widget row = Widget(list).ListRow();
    row.Label(fmt::format("{}.", index + 1)).Width(90);
    // The second row has a name that is too long. Grow gives it the room between number and
    // amount, and OneLine keeps it from wrapping and making the row taller.
    row.Label(index == 1 ? "Somebody with a name that is much too long for the row that it stands in" : "Bot Birdie")
        .Grow()
        .Left()
        .OneLine();
    row.Amount("coin", "3,400");
    // The widget is a local handle; what goes back to the list is the object it converts to, which
    // lives on after the handle is gone.
    return row;
  });
  screen.footer.Button("Popup", style::kSpecial, "person").Width(500).Opens({"Popup", BuildPopup});
}

void BuildCarousel() {
  const ScreenFrame screen(NewCanvas("Canvas").Box(), "Choose a course", [] {});
  const Widget carousel = screen.Carousel();
  // The name serves twice, as the card's heading and as the end of the icon's address, such as
  // "Icon_Chest_VIP".
  for (const char* chest : {"Basic", "Rare", "VIP"}) {
    const Widget card = carousel.Card().Width(840);
    card.Panel(style::Flat(Rgb(0x8fd3ff), 32)).Height(700).Picture(ImageAt(fmt::format("Icon_Chest_{}", chest)));
    card.Label(chest, style::kHeading);
    const Widget buttons = card.Row();
    buttons.Button("PLAY").Height(190);
    buttons.IconButton("leaderboard", style::kInfo, 190);
  }
  // Jumps to the middle one of the three cards, so that it has a neighbour on both sides. The
  // cards have to exist by then.
  carousel.Get<ui::Carousel>().JumpTo(1);
}

TEST(Pictures, Kit) {
  GameHarness game;
  game.ShowScene(BuildWidgets);
  game.Run(0.5f);
  game.Picture("kit_widgets");
  game.Tap("Popup");
  game.Type("Password", "secret");
  game.Run(0.2f);
  game.Picture("kit_popup");
  game.ShowScene(BuildCarousel);
  game.Run(0.5f);
  game.Picture("kit_carousel");
  // The carousel stays open while the window goes from upright to wide, so the picture shows how a
  // finished layout adapts. The step gives it a frame to do so.
  game.Resize({960, 540});
  game.Step();
  game.Picture("kit_wide_window");
}

}  // namespace
}  // namespace pg
