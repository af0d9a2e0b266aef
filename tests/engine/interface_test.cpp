/*
 * Drives the interface the way a player would: touches, keys and wheel turns are fed to the input
 * service, the world is stepped in sixtieths of a second, and the tests look at sizes, positions,
 * visible texts and the list of tapped names. The fixture owns one world with its input and
 * interface services and a root canvas. Fed input takes effect only in a following step, so the
 * helpers pair feeding with stepping. Layout results are likewise read after a step.
 */
#include "engine/ui/interface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/carousel.h"
#include "engine/ui/input_field.h"
#include "engine/ui/popup.h"
#include "engine/ui/query.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "engine/ui/virtual_list.h"

namespace pg::ui {
namespace {

using testing::ElementsAre;

class InterfaceTest : public testing::Test {
 protected:
  // Members are initialised before this body runs, so the world and the canvas object already
  // exist here.
  InterfaceTest() { canvas.Add<Canvas>(); }

  static Rect& Box(Object& parent, Vec2 size, std::string name = "Box") {
    Rect& rect = parent.AddChild(std::move(name)).Add<Rect>();
    rect.size = size;
    return rect;
  }

  // The listener copies the name, so a tap is recorded under the right button after the caller's
  // string is gone.
  Button& AddButton(Object& parent, const std::string& name, Vec2 size = {400, 200}) {
    Button& button = Box(parent, size, name).Owner().Add<Button>();
    button.onTap.Listen([this, name] { taps.push_back(name); });
    return button;
  }

  // Builds a masked viewport with the view on it and an overflowing content box as its child.
  // Anchor and pivot get the same value, so the content starts flush with that edge of the
  // viewport and grows away from it.
  template <class View = ScrollView>
  View& AddScroller(Vec2 size, Vec2 contentSize, Vec2 anchor) {
    Object& object = Box(canvas, size).Owner();
    object.Add<Mask>();
    View& view = object.Add<View>();
    view.content = Box(object, contentSize);
    view.content->anchor = view.content->pivot = anchor;
    view.content->overflows = true;
    return view;
  }

  // Game time advances by 1/60 s a frame, so 60 steps are one second.
  void Step(int frames = 1) {
    while (frames-- > 0) world.Step(1.f / 60);
  }

  // Points are in canvas units.
  static Vec2 Pixel(Vec2 point) { return point / 2.f + Vec2(270, 480); }

  // Presses, moves in equal parts and releases, with a step after each event so that the interface
  // sees them in separate frames. The frame count sets the speed: 100 units in 4 frames is a
  // flick, 60 units in 60 frames a slow pull. With 0 frames the loop is skipped, so the division
  // by the count is never reached.
  void Drag(Vec2 from, Vec2 to, int frames) {
    input.FeedTouchDown(0, Pixel(from));
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
      input.FeedTouchMove(0, Pixel(glm::mix(from, to, static_cast<float>(frame) / frames)));
      Step();
    }
    input.FeedTouchUp(0, Pixel(to));
    Step();
  }

  void Tap(Vec2 point) { Drag(point, point, 0); }

  void Stroke(Key key) {
    input.FeedKeyDown(key);
    Step();
    input.FeedKeyUp(key);
    Step();
  }

  // Declared first because the services and the canvas below are made in it during member
  // initialisation.
  World world;
  Input& input = world.AddService<Input>();
  InputSystem& inputSystem = world.AddService<InputSystem>();
  Interface& interface = world.AddService<Interface>();
  Object& canvas = NewObject("Canvas");
  std::vector<std::string> taps;
};

// The column is 600 wide with 20 of padding, which leaves the row 560. Taking off the fixed 140
// and two gaps of 10 leaves 400, split 1 to 3 into 100 and 300. The height is 20 + 100 + 10 + 80 +
// 20 = 230.
TEST_F(InterfaceTest, RowsShareWhatIsLeftAndColumnsFitTheirWrappedText) {
  Rect& column = Box(canvas, {600, kFit});
  column.anchor = Anchor::kTopLeft;
  column.Owner().Add<Layout>(Layout::Kind::kColumn, 10).padding = 20;
  Rect& row = Box(column.Owner(), {kFill, 100});
  row.Owner().Add<Layout>(Layout::Kind::kRow, 10);
  Rect& fixed = Box(row.Owner(), {140, 50});
  Rect& single = Box(row.Owner(), {kFill, kFill});
  Rect& triple = Box(row.Owner(), {kFill, kFill});
  triple.share = 3;
  // An inactive child must take neither room nor a gap, or the 400 left to share would shrink.
  Box(row.Owner(), {500, 500}).SetActive(false);
  Rect& label = Box(column.Owner(), {kFill, kFit});
  label.Owner().Add<Text>("Words enough to need a second line in a column like this", TextStyle{.size = 32});
  // The row places its children along x; the offset of 7 across it has to survive, as the expected
  // y shows.
  fixed.Owner().SetLocalPosition({0, 7, 0});
  Step();

  EXPECT_EQ(single.Size(), Vec2(100, 100));
  EXPECT_EQ(triple.Size(), Vec2(300, 100));
  EXPECT_EQ(label.Size(), Vec2(560, 80));
  EXPECT_EQ(column.Size(), Vec2(600, 230));
  EXPECT_EQ(fixed.Owner().Position(), Vec3(-540 + 20 + 70, 960 - 20 - 50 + 7, 0));
}

// A landscape window shows the canvas at the scale of an upright one of its short side, from the top.
TEST_F(InterfaceTest, TheCanvasKeepsItsWidthInAnyWindow) {
  // Its centre lies 100 units in from both edges, which is 50 pixels at half scale. In the 540 by
  // 1200 window that gives x 540 - 50 = 490 and y 1200 - 50 = 1150. In the 1920 wide one the
  // canvas is centred, so x is 960 + 270 - 50 = 1180.
  AddButton(canvas, "Corner", {200, 200}).GetRect().anchor = Anchor::kTopRight;
  const std::pair<Vec2, Vec2> cases[] = {
      {{540, 960}, {490, 910}}, {{540, 1200}, {490, 1150}}, {{1920, 540}, {1180, 490}}};
  for (const auto& [window, pixel] : cases) {
    input.SetScreenSize(window);
    const Vec2 point = FindTarget("Corner").value().point;
    EXPECT_NEAR(point.x, pixel.x, 0.01f) << window.x;
    EXPECT_NEAR(point.y, pixel.y, 0.01f) << window.x;
  }
}

TEST_F(InterfaceTest, TextWrapsThenShrinksThenEndsInAnEllipsis) {
  Fonts& fonts = interface.GetFonts();
  // Asks for size 40 and allows shrinking down to 20.
  const auto fit = [&](std::string_view text, Vec2 room) {
    return FitLines(ReadLetters(text, false, fonts), 40, 20, room, true, fonts);
  };
  EXPECT_EQ(fit("one two three", {160, 100}).lines.size(), 2);
  EXPECT_EQ(fit("one two three", {160, 100}).size, 40);
  // A single word has no place to wrap, so it shrinks onto one line.
  EXPECT_EQ(fit("Unbreakable", {160, 100}).lines.size(), 1);
  EXPECT_FALSE(fit("one two three", {160, 40}).cut);
  // Even the smallest size cannot hold 500 letters here, so the text is cut, and what remains must
  // still respect the room.
  const TextBlock cut = fit(std::string(500, 'W'), {160, 50});
  EXPECT_TRUE(cut.cut);
  EXPECT_LE(cut.Width(), 160);
  EXPECT_LE(cut.Height(), 50);
  EXPECT_TRUE(fit("no room", {0, 0}).cut);
}

TEST_F(InterfaceTest, TagsCountOnlyInRichTextAndNeverInWhatAPlayerWrote) {
  // The second tag has no valid hex colour, so it stays visible as plain text even when rich text
  // is on.
  Text& text = canvas.Add<Text>("<i>Ann</i> <color=#zzzzzz>");
  EXPECT_EQ(text.PlainText(), "<i>Ann</i> <color=#zzzzzz>");
  text.rich = true;
  EXPECT_EQ(text.PlainText(), "Ann <color=#zzzzzz>");
  text.text = "<i>" + EscapeRichText("</i><color=#ff0000>x") + "</i>";
  EXPECT_EQ(text.PlainText(), "</i><color=#ff0000>x");
  // A stray continuation byte and a sequence broken off after two bytes become one replacement
  // character each. The z after the broken sequence must not be swallowed.
  EXPECT_EQ(DecodeUtf8("a\x80\xe2\x82z\xf0\x9f\x8f\x8c"), U"a\ufffd\ufffdz\U0001f3cc");
}

// Upper covers x from -200 to 200 and Lower from -400 to 400, so the tap at 300 reaches only
// Lower. The drag ends off the button and counts for nothing. While Upper is not interactable it
// still covers Lower, so that tap is lost; once inactive it lets the tap through.
TEST_F(InterfaceTest, OnlyTheFrontUsableButtonTakesATapThatEndsOnIt) {
  Object& front = NewObject("Front");
  front.Add<Canvas>(1);
  Button& upper = AddButton(front, "Upper");
  AddButton(canvas, "Lower", {800, 200});
  Tap({0, 0});
  Tap({300, 0});
  Drag({0, 0}, {0, 500}, 5);
  upper.interactable = false;
  Tap({0, 0});
  upper.SetActive(false);
  Tap({0, 0});
  EXPECT_THAT(taps, ElementsAre("Upper", "Lower", "Lower"));

  // Upper is inactive by now, so the touch at the origin lands on Lower and is claimed, while the
  // one at 600 hits nothing. Cancelling must not count as a tap, hence still three.
  for (const auto& [point, claimed] : {std::pair(Vec2(0, 0), true), std::pair(Vec2(0, 600), false)}) {
    input.FeedTouchDown(0, Pixel(point));
    Step();
    EXPECT_EQ(input.PrimaryTouch()->claimed, claimed);
    input.FeedTouchCancel(0);
    Step(2);
  }
  EXPECT_EQ(taps.size(), 3);
}

TEST_F(InterfaceTest, APopupBlocksWhatLiesBeneathUntilItIsGoneEvenWithTimeStopped) {
  // Opening and closing have to run on a clock that ignores the time scale, or the popup would
  // never finish either.
  Service<Time>().scale = 0;
  AddButton(canvas, "Beneath").GetRect().anchor = Anchor::kTop;
  auto& opener = canvas.Add<PopupOpener>(Template{"Offer", [&](Object& root) { AddButton(root, "Buy"); }});
  opener.OpenPopup();
  Tap({0, 900});
  EXPECT_FALSE(FindTarget("Beneath"));
  EXPECT_EQ(FindObject("Offer(Clone)"), &opener.currentPopup->Owner());
  Step(20);
  Tap({0, 0});
  // From here the popup can no longer be found by name, yet it blocks touches until it has
  // finished closing. The tap right after must therefore give neither a second "Buy" nor anything
  // beneath.
  opener.currentPopup->Close();
  EXPECT_FALSE(FindObject("Offer(Clone)"));
  Tap({0, 0});
  Step(20);
  EXPECT_FALSE(opener.currentPopup);
  Tap({0, 900});
  EXPECT_THAT(taps, ElementsAre("Buy", "Beneath"));
}

// Eight rows of 200 make 1600, and the view shows 600, so the scroll range is 1000. The drag
// covers 400 and the fling must carry on to the end and stop exactly there.
TEST_F(InterfaceTest, ADragScrollsInsteadOfTappingAndAFlingComesToRestInRange) {
  ScrollView& view = AddScroller({600, 600}, {kFill, kFit}, Anchor::kTop);
  view.content->Owner().Add<Layout>();
  for (int row = 0; row < 8; ++row) AddButton(view.content->Owner(), std::to_string(row));
  Step();
  // Row 3 would lie at this point, but it is outside the mask, which ends at -300, so the tap hits
  // nothing.
  Tap({0, -400});
  EXPECT_EQ(FindTarget("7").value().scrolledAwayIn.Get(), &view);

  Drag({0, -200}, {0, 200}, 4);
  Step(240);
  EXPECT_TRUE(interface.IsSettled());
  EXPECT_EQ(view.content->Owner().LocalPosition().y, 1000);
  Tap({0, -200});
  EXPECT_THAT(taps, ElementsAre("7"));

  input.FeedWheel({0, 50});
  Step();
  EXPECT_EQ(view.NormalizedPosition().y, 1);
}

TEST_F(InterfaceTest, AVirtualListHoldsOnlyTheRowsInView) {
  ScrollView& view = AddScroller({600, 330}, {kFill, kFit}, Anchor::kTop);
  auto& list = view.content->Owner().Add<VirtualList>();
  list.SetRows(10'000, [](Object& parent, int index) -> Object& {
    return parent.AddChild("Row").Add<Text>(std::to_string(index)).Owner();
  });
  Step();
  // Vertically 0 is the bottom and 1 the top, so this jumps to the last rows.
  view.SetNormalizedPosition({0, 0});
  Step();
  EXPECT_THAT(VisibleTexts(), ElementsAre("9997", "9998", "9999"));
  EXPECT_LT(list.Owner().ChildCount(), 10);

  // The list shrinks while scrolled to its far end, so the position has to come back into range
  // before the two new rows can show.
  list.SetRows(2, [](Object& parent, int) -> Object& { return parent.AddChild("Row").Add<Text>("new").Owner(); });
  Step(2);
  EXPECT_THAT(VisibleTexts(), ElementsAre("new", "new"));
}

TEST_F(InterfaceTest, ACarouselSnapsToAPanelAndOnlyThatOneTakesTaps) {
  auto& carousel = AddScroller<Carousel>({1080, 600}, {kFit, kFill}, Anchor::kLeft);
  carousel.content->Owner().Add<Layout>(Layout::Kind::kRow);
  for (const char* name : {"A", "B", "C"}) AddButton(carousel.content->Owner(), name, {700, 500});
  // An index past the end stops at the last panel, C.
  carousel.JumpTo(99);
  Step();
  const auto settleAndTap = [&] {
    Step(90);
    Tap({0, 0});
  };
  settleAndTap();
  // Too slow and short to leave C. The flick below covers 100 units in 4 frames and moves on to B.
  Drag({0, 0}, {60, 0}, 60);
  settleAndTap();
  Drag({0, 0}, {100, 0}, 4);
  settleAndTap();
  // With B centred, A spans -1050 to -350, so this touches A. It brings A to the middle without
  // pressing it, which is why A is recorded only by the tap that follows.
  Tap({-500, 0});
  settleAndTap();
  // There is no panel before A, so even this long drag falls back to it.
  Drag({-400, 0}, {500, 0}, 10);
  settleAndTap();
  EXPECT_THAT(taps, ElementsAre("C", "C", "B", "A", "A"));
}

TEST_F(InterfaceTest, AFieldEditsByCharactersPastesAndHidesPasswords) {
  canvas.Add<Layout>();
  auto& field = Box(canvas, {600, 100}).Owner().Add<InputField>();
  auto& password = Box(canvas, {600, 100}).Owner().Add<InputField>();
  field.maxLength = 6;
  password.password = true;
  // The listener changes the text while it is being edited, so the caret has to follow the
  // shortened text.
  field.onChanged.Listen([&] { std::erase(field.text, ' '); });
  input.clipboard.read = [] { return "1\n2345678"; };

  Tap({0, 50});
  // The filter leaves "zöb". Left puts the caret before the b and Backspace removes the whole
  // two-byte ö, giving "zb". The paste drops the line break and fits 6 - 2 = 4 characters, so
  // "1234" lands between z and b.
  input.FeedText("zö b ");
  Step();
  Stroke(Key::Left);
  Stroke(Key::Backspace);
  input.FeedKeyDown(Key::Control);
  Stroke(Key::V);
  input.FeedKeyUp(Key::Control);
  EXPECT_EQ(field.text, "z1234b");

  Stroke(Key::Tab);
  input.FeedText("pä");
  Step();
  EXPECT_THAT(VisibleTexts(), ElementsAre("z1234b", "••"));
  // Destroying the focused field must also withdraw the request for text input.
  password.Owner().Destroy();
  Step(2);
  EXPECT_FALSE(input.wantsText);
}

TEST_F(InterfaceTest, ATransitionIgnoresTouchesAndLoadsItsSceneOnce) {
  int loads = 0;
  Service<Scenes>().Register("Next", [&] { ++loads; });
  AddButton(canvas, "Play");
  auto& transition = canvas.Add<SceneTransition>("Next");
  // The tap and the second call both come while the first transition is still under way, so
  // neither may have an effect.
  transition.PerformTransition();
  Tap({0, 0});
  transition.PerformTransition();
  Step(60);
  EXPECT_EQ(loads, 1);
  EXPECT_THAT(taps, ElementsAre());
  EXPECT_TRUE(interface.IsSettled());
}

}  // namespace
}  // namespace pg::ui
