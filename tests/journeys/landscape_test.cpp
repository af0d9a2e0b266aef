#include <gtest/gtest.h>

#include <map>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/input/simulated_phone.h"
#include "engine/ui/control.h"
#include "engine/ui/query.h"
#include "engine/ui/snapshot.h"
#include "engine/ui/text.h"
#include "game/play/game_manager.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "game/play/tutorial/lesson_driver.h"
#include "scenes/play/ball.h"
#include "support/campaign.h"
#include "support/economy.h"
#include "support/game_harness.h"
#include "support/golfer.h"
#include "support/online_play.h"
#include "support/par_golfer.h"
#include "support/pupil.h"
#include "support/race.h"
#include "support/sign_in.h"

namespace pg {
namespace {

constexpr Vec2 kPortrait{540, 960};
constexpr Vec2 kLandscape{960, 540};

// The height in pixels of each text that the window shows.
std::map<ui::Text*, float> TextHeights() {
  std::map<ui::Text*, float> heights;
  const ui::Snapshot snapshot;
  for (const ui::Item& item : snapshot.Items()) {
    auto* text = dynamic_cast<ui::Text*>(item.element);
    if (!text || item.state.tint.a <= 0 || item.ScreenArea().Within(item.state.clip).Empty()) continue;
    heights[text] = item.ScreenArea().Size().y;
  }
  return heights;
}

// Where each text that the window shows stands, by its words and how many times they came before.
std::map<std::string, std::pair<Vec2, Vec2>> TextPlaces() {
  std::map<std::string, std::pair<Vec2, Vec2>> places;
  std::map<std::string, int> seen;
  const ui::Snapshot snapshot;
  for (const ui::Item& item : snapshot.Items()) {
    auto* text = dynamic_cast<ui::Text*>(item.element);
    const ui::Area area = item.ScreenArea().Within(item.state.clip);
    if (!text || item.state.tint.a <= 0 || area.Empty()) continue;
    const std::string words = text->PlainText();
    places[words + " #" + std::to_string(seen[words]++)] = {glm::round(area.min), glm::round(area.max)};
  }
  return places;
}

// Each that stands in both, where counters may have changed their words meanwhile, stands where it stood.
void ExpectTheSamePlaces(const std::map<std::string, std::pair<Vec2, Vec2>>& before,
                         const std::map<std::string, std::pair<Vec2, Vec2>>& after) {
  int compared = 0;
  for (const auto& [name, place] : before) {
    const auto now = after.find(name);
    if (now == after.end()) continue;
    EXPECT_EQ(now->second, place) << name;
    ++compared;
  }
  EXPECT_GE(compared, 8);
}

// The other texts that the window shows where the text that contains `words` stands.
std::vector<std::string> TextsOver(std::string_view words) {
  std::vector<std::pair<std::string, ui::Area>> shown;
  const ui::Snapshot snapshot;
  for (const ui::Item& item : snapshot.Items()) {
    auto* text = dynamic_cast<ui::Text*>(item.element);
    const ui::Area area = item.ScreenArea().Within(item.state.clip);
    if (text && item.state.tint.a > 0 && !area.Empty()) shown.emplace_back(text->PlainText(), area);
  }
  std::vector<std::string> over;
  for (const auto& [text, area] : shown) {
    if (text.find(words) == std::string::npos) continue;
    for (const auto& [other, place] : shown) {
      if (other != text && place.Overlaps(area)) over.push_back(other);
    }
  }
  return over;
}

// Drags the page up beside its column, clear of the lists in it, until the control comes within reach, as a player
// looks for it below the window's edge.
// `way` is 1 for what is below the window and -1 for what is above it.
bool DragUntilInReach(GameHarness& game, std::string_view control, float way = 1) {
  for (int drag = 0; drag < 8 && !game.CanTap(control); ++drag) {
    const Vec2 beside = game.ScreenSize() * Vec2(0.1f, 0.5f);
    game.Drag(beside, beside + Vec2(0, 180 * way));
    game.Step(2);
  }
  return game.CanTap(control);
}

void DragUntilTappable(GameHarness& game, std::string_view control) {
  DragUntilInReach(game, control);
  game.Tap(control);
}

// What a screen shows in a landscape window is what a portrait one of its short side shows, at the same size, and
// nothing more of it is cut or covered.
void ExpectThePortraitLook(GameHarness& game, const std::string& screen) {
  SCOPED_TRACE(screen);
  game.Run(0.8f);
  const auto landscape = TextHeights();
  const auto cut = ui::CutTexts();
  const auto covered = ui::PartlyCoveredTexts();
  game.Resize(kPortrait);
  game.Step(3);
  const auto portrait = TextHeights();
  int compared = 0;
  for (const auto& [text, height] : landscape) {
    const auto upright = portrait.find(text);
    if (upright == portrait.end()) continue;
    EXPECT_NEAR(height, upright->second, 1) << text->PlainText();
    ++compared;
  }
  EXPECT_GE(compared, 3);
  EXPECT_EQ(cut, ui::CutTexts());
  EXPECT_EQ(covered, ui::PartlyCoveredTexts());
  game.Resize(kLandscape);
  game.Step(3);
}

// The screen in front, spread over a landscape window, has these controls in reach without a drag and shows these
// texts at their upright size, and upright again it has each text where it stood before. It ends in landscape.
void ExpectSpreadInLandscapeAndUprightAgain(GameHarness& game, const std::string& screen,
                                            std::initializer_list<const char*> inReach,
                                            std::initializer_list<const char*> shown) {
  SCOPED_TRACE(screen);
  const auto upright = TextPlaces();
  game.Resize(kLandscape);
  game.Step(3);
  for (const char* control : inReach) EXPECT_TRUE(game.CanTap(control)) << control << " without a drag";
  for (const char* text : shown) EXPECT_TRUE(game.Shows(text)) << text;
  ExpectThePortraitLook(game, screen);

  game.Resize(kPortrait);
  game.Step(3);
  ExpectTheSamePlaces(upright, TextPlaces());
  game.Resize(kLandscape);
  game.Step(3);
}

TEST(JourneyLandscape, TheHomeScreenShowsItsPlayButtonsBesideTheIslandAndLeavesThePortraitLayoutAsItWas) {
  GameHarness game;
  RegisterByEmail(game, "Robin");
  game.Run(1);
  const Object& island = *FindObject("Menu Background");
  const Vec3 islandPlace = island.Position();
  ExpectSpreadInLandscapeAndUprightAgain(
      game, "home",
      {"QUICK PLAY", "Classic", "Campaign", "Royale", "Friend Matches", "Shop", "Skins", "Settings", "Season", "FREE"},
      {"Robin"});
  EXPECT_EQ(ui::PartlyCoveredTexts(), std::vector<std::string>());
  // The island beside the play buttons is the camera's doing: the island itself stays, as its shadows, drawn once
  // for what never moves, need it to.
  EXPECT_EQ(island.Position(), islandPlace);

  // A landscape window too narrow for both keeps the upright column, with its play buttons in sight and its top a
  // drag away.
  game.Resize({800, 600});
  game.Step(3);
  EXPECT_TRUE(game.CanTap("QUICK PLAY"));
  EXPECT_FALSE(game.CanTap("Inbox"));
  EXPECT_TRUE(DragUntilInReach(game, "Inbox", -1));

  // A screen that shows all it has in one column stays that column, and the home screen spreads again on the way
  // back.
  game.Resize(kLandscape);
  game.Tap("Shop");
  game.WaitForText("Basic Chest");
  EXPECT_FALSE(game.CanTap("Home")) << "the tab bar is below the column";
  game.Press(Key::Back);
  game.WaitFor("home", [&] { return game.CanTap("QUICK PLAY"); });
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

TEST(JourneyLandscape, TheCourseTilesShowTheirPicturesBesideTheirButtonsWithPlayInReach) {
  GameHarness game;
  RegisterByEmail(game, "Robin");
  GiveCoins(game, 1240);
  game.Tap("QUICK PLAY");
  game.WaitForText("Three holes against another player.");
  game.Run(1);
  ExpectSpreadInLandscapeAndUprightAgain(game, "quick play", {"PLAY"}, {"Friendly Forest"});

  game.Press(Key::Back);
  game.Tap("Classic");
  game.WaitForText("Choose a course");
  game.Step(3);
  EXPECT_TRUE(game.CanTap("PLAY")) << "without a drag";
  ExpectThePortraitLook(game, "classic");
  game.Tap("PLAY");
  game.WaitForScene(kFirstCourse);
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

TEST(JourneyLandscape, TheScoreCardShowsItsHolesSideBySideWithContinueInReachAndComesBackUpright) {
  GameHarness game;
  StartCourse(game, kFirstCourse);
  PlayHole(game);
  game.Locate("CONTINUE");
  game.Run(2.5f);  // Until the record banner has gone again.
  ExpectSpreadInLandscapeAndUprightAgain(game, "score card", {"CONTINUE"}, {"Hole 1", "Hole 6", "Total"});
  game.Tap("CONTINUE");
  WaitForBall(game);
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

TEST(JourneyLandscape, TheRewardsOfARoundStandBesideTheirListWithContinueInReach) {
  GameHarness game;
  StartCourse(game, kFirstCourse);
  for (int hole = 0; hole < 6; ++hole) {
    if (hole > 0) game.Tap("CONTINUE");
    PlayHole(game);
  }
  game.Tap("COLLECT");
  game.WaitFor("the rewards to be counted", [&] { return game.CanTap("CONTINUE"); });
  game.Run(4);
  if (game.CanTap("COLLECT")) game.Tap("COLLECT");  // A level reached on the way.
  game.Run(2);
  ExpectSpreadInLandscapeAndUprightAgain(game, "rewards", {"CONTINUE"}, {"Completed"});
  game.Tap("CONTINUE");
  game.WaitForScene("MainMenu");
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

TEST(JourneyLandscape, TheRaceEntryShowsItsPageBesideTheIslandWithTheEntryButtonInReach) {
  GameHarness game;
  RegisterByEmail(game, "Robin");
  OpenRace(game);
  game.Locate("RACE FOR FREE");
  game.Run(1);
  ExpectSpreadInLandscapeAndUprightAgain(game, "race entry", {"RACE FOR FREE"}, {"Race Royale"});
  // The island's summit stands in what the page leaves of the window, not behind the page.
  game.Run(0.5f);
  const std::optional<Vec2> summit = Camera::Main()->ToScreen(Race().bahnen->Child(0).Position(), kLandscape);
  ASSERT_TRUE(summit);
  EXPECT_LT(summit->x, kLandscape.x - ui::kCanvasWidth * ui::PixelsPerUnit(kLandscape));
  game.Tap("RACE FOR FREE");
  WaitForTheStart(game);
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

TEST(JourneyLandscape, TheRaceResultsStandBesideTheIslandWithTheirButtonsInReach) {
  GameHarness game;
  RegisterByEmail(game, "Robin");
  OpenRace(game);
  game.Tap("RACE FOR FREE");
  WaitForTheStart(game);
  WaitForResults(game);
  game.Run(3);
  ExpectSpreadInLandscapeAndUprightAgain(game, "race results", {"RACE AGAIN", "Back"}, {"10."});
  game.Tap("RACE AGAIN");
  game.WaitFor("the entry", [&] { return game.CanTap("Paid Entry"); });
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

TEST(JourneyLandscape, AChestStandsBesideItsContentsWithItsButtonsInReachFromArrivalToPrize) {
  using namespace std::chrono_literals;
  GameHarness game;
  RegisterByEmail(game, "Robin");
  Profile().AddChest(ChestNamed("Basic"));
  game.Tap("Chest Slot 1");
  game.Locate("Start unlocking");
  game.Run(1.5f);  // Until the chest has landed.
  ExpectSpreadInLandscapeAndUprightAgain(game, "chest", {"Start unlocking", "Back"}, {"One prize inside"});
  game.Tap("Start unlocking");
  game.Run(1);
  EXPECT_TRUE(game.CanTap("Open now")) << "without a drag";
  game.MoveClock(4h);
  game.Run(1);
  EXPECT_TRUE(game.CanTap("OPEN")) << "without a drag";
  game.Tap("OPEN");
  game.WaitFor(
      "the prize", [&] { return game.CanTap("COLLECT"); }, 20);
  game.Tap("COLLECT");
  game.WaitFor("home", [&] { return game.CanTap("QUICK PLAY"); });
  EXPECT_TRUE(Profile().myChests.empty());
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

TEST(JourneyLandscape, ACampaignLevelsResultHasItsButtonsInReachWonOrLost) {
  constexpr Vec2 kSixteenByTen{864, 540};
  GameHarness game;
  RegisterByEmail(game, "Robin");
  game.Tap("Campaign");
  game.Run(1);
  StartLevel(game, "Level_1");
  PlayHoleWell(game, "Level_1");
  WatchResult(game);
  game.Run(3);
  ExpectSpreadInLandscapeAndUprightAgain(game, "won", {"NEXT", "RETRY", "MENU"},
                                         {"Strokes", "Rank", "Level Highscore"});
  game.Resize(kSixteenByTen);
  game.Step(3);
  for (const char* control : {"NEXT", "RETRY", "MENU"}) EXPECT_TRUE(game.CanTap(control)) << control << " at 16:10";
  ExpectThePortraitLook(game, "won at 16:10");
  game.Tap("RETRY");
  WaitForBall(game);

  WastePoints(game);
  game.WaitForText("Level failed");
  game.Run(3);
  for (const Vec2 window : {kLandscape, kSixteenByTen}) {
    game.Resize(window);
    game.Step(3);
    for (const char* control : {"RETRY", "MENU"}) EXPECT_TRUE(game.CanTap(control)) << control << " when lost";
  }
  game.Resize(kLandscape);
  game.Step(3);
  ExpectThePortraitLook(game, "lost");
  game.Tap("RETRY");
  WaitForBall(game);
  PlayHoleWell(game, "Level_1");
  WatchResult(game);
  game.Run(3);
  EXPECT_TRUE(game.CanTap("NEXT")) << "a result that opens in landscape";
  game.Tap("NEXT");
  game.WaitForScene("Level_2");
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

TEST(JourneyLandscape, ACampaignLevelsResultSaysWhyTheNextLevelIsShutClearOfTheScore) {
  GameHarness game;
  RegisterByEmail(game, "Robin");
  game.Resize(kLandscape);
  game.Tap("Campaign");
  game.Run(1);
  StartLevel(game, "Level_1");
  game.WaitFor(
      "the points to fall below a star", [] { return CampaignMatch().currentLevelPoints < 1500; }, 300);
  PlayHoleWell(game, "Level_1");
  WatchResult(game);
  game.Run(3);
  const char* note = "Earn a star to open the next level.";
  EXPECT_TRUE(game.Shows(note));
  EXPECT_EQ(TextsOver(note), std::vector<std::string>());
  ExpectThePortraitLook(game, "no star");
  game.Resize(kPortrait);
  game.Step(3);
  EXPECT_TRUE(game.Shows(note));
  EXPECT_EQ(TextsOver(note), std::vector<std::string>());
  game.Tap("RETRY");
  WaitForBall(game);
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

TEST(JourneyLandscape, TheLessonsEndWithTheirResultAndItsButtonInSight) {
  GameHarness game;
  game.Resize(kLandscape);
  Pupil pupil(game);
  pupil.TakeAllLessons();
  for (const char* text : {"You win!", "Your chest is waiting", "Coach Putter"}) {
    EXPECT_TRUE(game.Shows(text)) << text;
  }
  EXPECT_TRUE(game.CanTap("COLLECT")) << "without a drag";
  EXPECT_EQ(ui::CutTexts(), std::vector<std::string>());
  ExpectThePortraitLook(game, "lessons' result");
  game.Tap("COLLECT");
  game.WaitFor("the rewards", [&] { return game.CanTap("CONTINUE"); });
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

// The sign-in popup of a first start asks for no drag: its card stands whole in the window, its top to its lower edge.
TEST(JourneyLandscape, TheSignInPopupShowsWholeWithItsTermsInReach) {
  GameHarness game;
  StartAtMainMenu(game);
  game.Resize(kLandscape);
  game.WaitFor("the sign-in popup", [] { return FindObject("AuthenticateUserPopup(Clone)") != nullptr; });
  game.Run(1);
  const Object& stack = *FindObject("AuthenticateUserPopup(Clone)")->FindChild("Stack");
  const ui::Area window{{0, 0}, kLandscape};
  const ui::Snapshot snapshot;
  int parts = 0;
  for (const ui::Item& item : snapshot.Items()) {
    if (!item.element->Owner().IsWithin(stack) || item.state.tint.a <= 0) continue;
    ++parts;
    const ui::Area area = item.ScreenArea();
    EXPECT_EQ(area.Within(window.Inset(-0.5f)), area) << item.element->Owner().name << " reaches out of the window";
  }
  EXPECT_GT(parts, 5);
  EXPECT_TRUE(game.CanTap("Terms and conditions"));
  ExpectThePortraitLook(game, "sign-in popup");
}

// The pixels that the object of that name shows of itself and of what is under it, or an empty area.
ui::Area ShownArea(std::string_view name) {
  std::optional<ui::Area> shown;
  const ui::Snapshot snapshot;
  for (const ui::Item& item : snapshot.Items()) {
    const ui::Area area = item.ScreenArea().Within(item.state.clip);
    if (item.state.tint.a <= 0 || area.Empty()) continue;
    for (const Object* up = &item.element->Owner(); up; up = up->Parent()) {
      if (up->name != name) continue;
      shown = shown ? ui::Area{glm::min(shown->min, area.min), glm::max(shown->max, area.max)} : area;
      break;
    }
  }
  return shown.value_or(ui::Area{});
}

TEST(JourneyLandscape, TheLessonsShowHowToAimInTheWindowAndClearOfTheirInstruction) {
  for (const Vec2 shape : {kLandscape, kPortrait}) {
    SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
    GameHarness game;
    game.Resize(shape);
    Pupil pupil(game);
    const ui::Area window{{0, 0}, shape};
    int looked = 0;
    pupil.look = [&](const std::string& sight) {
      if (sight != "03_aim" && sight != "08_aim_rough") return;
      SCOPED_TRACE(sight);
      ++looked;
      const ui::Area hand = ShownArea("Drag");
      ASSERT_FALSE(hand.Empty()) << "the hand that shows the drag is out of the window";
      EXPECT_EQ(hand.Within(window), hand) << "the hand that shows the drag is cut at the window's edge";
      if (sight != "08_aim_rough") return;
      const ui::Area sign = ShownArea("Signpost");
      ASSERT_FALSE(sign.Empty()) << "the cup is out of view at first";
      EXPECT_FALSE(sign.Overlaps(ShownArea("Instruction"))) << "the way to the cup covers the instruction";
      EXPECT_EQ(sign.Within(window), sign);
    };
    pupil.TakeAllLessons();
    EXPECT_EQ(looked, 2);
  }
}

// Where the arrow over a target is seen on the screen, from its point to the top of its head.
ui::Area ArrowOnScreen(const Object& arrow, Vec2 window) {
  const Object& head = *arrow.FindChild("Size/Model/Head");
  const float tall = 0.4f * arrow.FindChild("Size")->LocalScale().y;
  ui::Area seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec3 point : {head.Position(), head.Position() + kUp * tall}) {
    const std::optional<Vec2> pixel = Camera::Main()->ToScreen(point, window);
    if (!pixel) return {};
    seen = {glm::min(seen.min, *pixel), glm::max(seen.max, *pixel)};
  }
  return seen;
}

// While the view turns to the cup in a landscape window, the arrow over it stays clear of the instruction that says
// how, and so does the hand that shows the drag.
TEST(JourneyLandscape, TheLessonsKeepTheArrowOverTheCupClearOfTheirInstruction) {
  GameHarness game;
  game.Resize(kLandscape);
  Pupil pupil(game);
  int seen = 0;
  const auto check = [&](const Object& arrow) {
    const ui::Area head = ArrowOnScreen(arrow, kLandscape);
    if (head.Empty() || !head.Overlaps(ui::Area{{0, 0}, kLandscape})) return;
    ++seen;
    EXPECT_FALSE(head.Overlaps(ShownArea("Instruction"))) << "the arrow is behind the instruction";
    EXPECT_FALSE(ShownArea("Drag").Overlaps(ShownArea("Instruction"))) << "the hand that shows the drag covers it";
  };
  pupil.look = [&](const std::string& sight) {
    if (sight != "08_aim_rough") return;
    const Object& arrow = *TutorialManager1::singleton->aimRoughTarget;
    Vec2 finger{470, 300};
    game.TouchDown(finger);
    for (int step = 0; step < 40 && !TutorialManager1::singleton->aimRough; ++step) {
      game.TouchMove(finger -= Vec2(10, 0));
      game.Run(0.05f);
      check(arrow);
    }
    game.TouchUp(finger);
    game.Run(0.5f);
  };
  pupil.TakeAllLessons();
  EXPECT_GT(seen, 0) << "the arrow came into view";
}

TEST(JourneyLandscape, TheMenusKeepTheirPortraitTextSizeAndReachWhatIsBelowTheWindowByDrag) {
  GameHarness game;
  RegisterByEmail(game, "Robin");
  GiveCoins(game, 1240);
  game.Resize(kLandscape);
  game.Run(1);

  game.Tap("Shop");
  game.WaitForText("Basic Chest");
  ExpectThePortraitLook(game, "shop");
  EXPECT_FALSE(game.CanTap("Home")) << "the tab bar is below the window, and yet the back key leaves";

  game.Press(Key::Back);
  game.WaitFor("home", [&] { return game.CanTap("Settings"); });
  game.Tap("Settings");
  game.WaitForText("Menu shadows");
  ExpectThePortraitLook(game, "settings");

  DragUntilTappable(game, "Back");
  game.Tap("Friend list");
  game.WaitForText("No friends yet");
  EXPECT_TRUE(game.CanTap("Close")) << "a card taller than the window opens with its top in sight";
  ExpectThePortraitLook(game, "friends");
  game.Tap("Close");
  game.Run(0.5f);

  DragUntilTappable(game, "QUICK PLAY");
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

// Where the ball and the club's head stand on the screen: a few points of each, so that a control over their edge
// counts too.
std::vector<std::pair<std::string, Vec2>> BallAndClubHeadOnScreen(const GameHarness& game) {
  std::vector<std::pair<std::string, Vec2>> points;
  const Camera& camera = *Camera::Main();
  const Vec3 right = camera.Owner().Right(), up = camera.Owner().Up();
  const auto add = [&](const std::string& what, Vec3 at) {
    if (const auto seen = camera.ToScreen(at, game.ScreenSize())) points.emplace_back(what, *seen);
  };
  const Vec3 ball = GameManager::singleton->ball->Owner().Position();
  for (const Vec3 side : {Vec3(0), right, -right, up, -up}) add("ball", ball + side * kBallRadius);
  for (const ClubMovement* club : FindAll<ClubMovement>()) {
    const Object& head = club->Owner();
    for (const float along : {-0.06f, 0.f, 0.06f}) add("club head", head.ToWorld({along, -0.02f, 0}));
  }
  return points;
}

// Every control that the window shows over the course.
void ExpectBallAndClubHeadInSight(const GameHarness& game, const std::string& moment) {
  SCOPED_TRACE(moment);
  const auto points = BallAndClubHeadOnScreen(game);
  EXPECT_GE(points.size(), 5u);
  const ui::Snapshot snapshot;
  for (const ui::Item& item : snapshot.Items()) {
    if (!dynamic_cast<const ui::Control*>(item.element) || item.state.tint.a <= 0) continue;
    const ui::Area area = item.ScreenArea().Within(item.state.clip);
    for (const auto& [what, point] : points) {
      EXPECT_FALSE(area.Contains(point)) << what << " under " << item.element->Owner().name;
    }
  }
}

TEST(JourneyLandscape, TheMatchControlsLeaveTheBallAndTheClubHeadInSightAtAnyWindowShape) {
  for (const Vec2 window : {kLandscape, kPortrait, Vec2{800, 800}, Vec2{1280, 720}, Vec2{720, 1280}}) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    GameHarness game;
    game.Resize(window);
    StartCourse(game, kFirstCourse);
    WaitForBall(game);
    ExpectBallAndClubHeadInSight(game, "aiming");

    game.Tap(kShootButtonName);
    game.WaitFor("swing mode", [] { return GameManager::singleton->ball->shooting; });
    const Vec2 from = game.ScreenSize() * Vec2(0.5f, 0.62f);
    game.TouchDown(from);
    for (const float draw : {0.f, 0.3f, 0.6f, 0.9f}) {
      game.TouchMove(from - Vec2(0, draw * SimulatedPhone::kFullDrag * PortraitHeight(window)));
      game.Run(0.3f);
      ExpectBallAndClubHeadInSight(game, testing::PrintToString(draw) + " drawn");
    }
    game.TouchMove(from);
    game.Run(0.3f);
    game.TouchUp(from);
  }
}

}  // namespace
}  // namespace pg
