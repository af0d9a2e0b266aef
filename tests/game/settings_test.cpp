/*
 * Plays the game through a harness that taps buttons by their labels, then compares the saved
 * profile, the services and the scene with what the taps should have done. The first tests cover
 * the settings screen, the consent question and the parsing of the deployment file; the rest cover
 * the developer tools. Those tools open only with an access code, so their tests put one into the
 * harness settings before they become administrator. Restarting the game shows whether a value was
 * really kept.
 */
#include <gtest/gtest.h>

#include "base/data_node.h"
#include "device/devices.h"
#include "engine/camera/camera.h"
#include "engine/core/save_store.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects.h"
#include "game/menus/developer_tools.h"
#include "game/menus/log_viewer.h"
#include "game/play/courses/matchmaking.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"
#include "support/economy.h"
#include "support/live_events.h"
#include "support/online_play.h"
#include "support/race.h"
#include "support/sign_in.h"

namespace pg {
namespace {

TEST(Settings, GraphicsAndConsentChangeAtOnceAndAreKept) {
  GameHarness game;
  SignInAsGuest(game);
  game.Run(2);
  // One flag stands for all three switches, since the test flips them together. A button names the
  // choice it would make, so "Graphics Fast" can be tapped only while the quality is still high.
  const auto expectAll = [&](bool on) {
    EXPECT_EQ(Service<Graphics>().qualityLevel, on ? 1 : 0);
    EXPECT_EQ(Camera::Main()->Get<CameraEffects>()->postProcessing, on);
    EXPECT_EQ(ScreenManager::singleton->globalVolume->ambientOcclusion, on);
    EXPECT_EQ(Service<device::Devices>().consent.CollectsAdvertiserId(), on);
    EXPECT_EQ(game.CanTap("Graphics Fast"), on);
  };
  game.Tap("Settings");
  for (const char* button : {"Graphics Fast", "Menu shadows Off", "Personalised ads Off"}) game.Tap(button);
  expectAll(false);

  // The low quality must also reach a course, whose camera is not the menu's and has a mobile
  // setting of its own.
  game.Restart();
  game.WaitForScene("MainMenu");
  GiveCoins(game, 50);
  game.Tap("Classic");
  game.Tap("PLAY");
  game.WaitForScene(kFirstCourse);
  game.Step(2);
  EXPECT_TRUE(Camera::Main()->Get<CameraEffects>()->mobilePostProcessing);

  // A fresh start, so the values below come from what was saved and not from the taps above.
  game.Restart();
  game.Tap("Settings");
  expectAll(false);
  for (const char* button : {"Graphics Best", "Menu shadows On", "Personalised ads On"}) game.Tap(button);
  expectAll(true);

  game.Tap("Privacy policy");
  game.Tap("Terms of service");
  // Asserted, because the loop cuts seven characters off each address and would throw on a shorter
  // one. What is left is a path, and the page behind it must be readable.
  ASSERT_EQ(game.openedAddresses, (std::vector{game.settings.privacyPolicyAddress, game.settings.termsAddress}));
  for (const std::string& address : game.openedAddresses) EXPECT_TRUE(ReadFile(address.substr(strlen("file://"))));
}

TEST(Settings, TheConsentQuestionCanBeAnsweredAgainAndTheSwitchFollows) {
  GameHarness game;
  SignInAsGuest(game);
  game.Tap("Settings");
  for (const bool granted : {false, true}) {
    game.Tap("Privacy choices");
    game.WaitForText("Allow personalised adverts?");
    game.Tap(granted ? "Accept" : "Decline");
    game.Run(1);
    EXPECT_FALSE(game.Shows("Allow personalised adverts?"));
    EXPECT_EQ(ProfileSaveFile().Find<bool>(save_key::kConsent), granted);
    EXPECT_EQ(Service<device::Devices>().consent.CollectsAdvertiserId(), granted);
    // The button offers the opposite of the present state: after a refusal it reads "On".
    EXPECT_EQ(game.CanTap("Personalised ads On"), !granted) << "the switch shows the answer";
  }
}

// Once answered, the question may be left as it came: by its cross or by Escape, and the answer stays.
TEST(Settings, TheReopenedConsentQuestionClosesWithoutAnAnswer) {
  GameHarness game;
  SignInAsGuest(game);
  // Kept as an optional, so that a lost answer fails the comparison below as surely as a changed
  // one.
  const std::optional<bool> answer = ProfileSaveFile().Find<bool>(save_key::kConsent);
  ASSERT_TRUE(answer.has_value());
  game.Tap("Settings");
  // The second round does not open the settings again, so it also needs the first to have left
  // them open.
  for (const bool byKey : {true, false}) {
    game.Tap("Privacy choices");
    game.WaitForText("Allow personalised adverts?");
    byKey ? game.Press(Key::Back) : game.Tap("Close");
    game.Run(1);
    EXPECT_FALSE(game.Shows("Allow personalised adverts?")) << (byKey ? "Escape" : "the cross");
    EXPECT_EQ(ProfileSaveFile().Find<bool>(save_key::kConsent), answer);
    EXPECT_TRUE(game.Shows("Settings")) << "the key closed the popup and nothing behind it";
  }
}

TEST(Settings, ADeploymentFileThatCannotBeParsedIsReportedByLine) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "settings.json";
  // A false result means the file was written. The bare word stands on the third line, which is
  // the one the error must name. The message is compared whole, so it may not quote the text of
  // the file.
  ASSERT_FALSE(WriteFileAtomically(file, "{\n\"serverAddress\": \"\",\n\"administratorCode\": quokka27\n}"));
  try {
    DeploymentSettings::Load(file);
    FAIL() << "it was accepted";
  } catch (const DataError& error) {
    EXPECT_EQ(error.what(), file.string() + ": line 3: not valid JSON");
  }
}

TEST(DeveloperTools, OnlyTenQuickTapsAndTheDeploymentsCodeLetOneIn) {
  GameHarness game;
  SignInAsGuest(game);
  // Nine taps, a pause and nine more are eighteen in all but no run of ten. One further tap
  // completes the second run and the entry opens.
  TapAdminEntry(game, 9);
  game.Run(1.1f);
  TapAdminEntry(game, 9);
  EXPECT_FALSE(game.CanTap("Check"));
  TapAdminEntry(game, 1);
  game.Tap("Check");
  EXPECT_FALSE(Profile().admin) << "no code is set, and none was typed";

  // The code is in force after the restart. A guest who has not typed it finds no recording aid in
  // the settings.
  game.settings.administratorCode = kTestAdminCode;
  game.Restart();
  game.Tap("Settings");
  EXPECT_FALSE(game.CanTap("Recording aid"));
  game.Tap("Back");
  TapAdminEntry(game, 10);
  game.Type("Access code", "Quokka27");
  game.Tap("Check");
  // Both must be false: a wrong code may set neither the profile's flag nor create the viewer.
  EXPECT_FALSE(Profile().admin || FindFirst<LogViewer>());
  game.Type("Access code", kTestAdminCode);
  game.Tap("Check");
  // Checking twice must not make a second viewer, and the code itself must not appear in the log.
  game.Tap("Check");
  EXPECT_EQ(FindAll<LogViewer>().size(), 1u);
  EXPECT_EQ(game.TimesLogged(kTestAdminCode), 0);

  LogInfo("A line to look for");
  game.Tap("Log");
  game.WaitForText("A line to look for");
  game.Tap("Back");
  game.Tap("Close");
  game.Tap("Skins");
  game.Tap("All items");
  game.Tap("Skin_Gold");
}

TEST(DeveloperTools, QuickPlayTakesTheFixedHolesThatTheCourseHas) {
  // The wish for 2 in the first place swaps it with the 0 there, so no hole comes twice. The -1
  // and the 6 leave their places as they were.
  EXPECT_EQ(WithFixedHoles({0, 1, 2}, {2, -1, 6}), (std::vector{2, 1, 0}));

  GameHarness game;
  game.settings.administratorCode = kTestAdminCode;
  SignInAsGuest(game);
  GiveCoins(game, 500);
  AddRival(game, {});
  BecomeAdministrator(game);
  game.Tap("Settings");
  // Only the second field holds a usable hole. 7 is beyond the last one, 5, and "x" is no number,
  // so those two places may hold any hole from 0 to 5.
  game.Type("Second", "4");
  game.Type("First", "7");
  game.Type("Third", "x");
  game.Tap("Back");
  StartQuickPlay(game);
  const std::vector<int> holes = Profile().currentBahnenSelection;
  EXPECT_EQ(holes.at(1), 4);
  for (const int hole : holes) EXPECT_TRUE(hole >= 0 && hole < 6) << hole;
}

TEST(DeveloperTools, ARaceTakesTheFixedSlotIfTheCourseHasIt) {
  // A slot of 7 is taken as typed, while 10 must not come out as the position. Each case has a
  // game of its own.
  for (const auto& [typed, fixed] : {std::pair{"7", true}, {"10", false}}) {
    GameHarness game;
    game.settings.administratorCode = kTestAdminCode;
    SignInAsGuest(game);
    BecomeAdministrator(game);
    OpenRace(game);
    game.Type("Start slot", typed);
    game.Tap("RACE FOR FREE");
    WaitForTheStart(game);
    EXPECT_EQ(std::to_string(Race().spawnPosition) == typed, fixed) << typed;
  }
}

TEST(DeveloperTools, AResetTakesLevelAndCoinsButLeavesTheChests) {
  GameHarness game;
  game.settings.administratorCode = kTestAdminCode;
  SignInAsGuest(game);
  BecomeAdministrator(game);
  Profile().AddCoins(500, {});
  Profile().AddXP(Profile().XpAtStartOf(2));
  // Reaching level 2 brings up a reward, which is collected before the settings are opened.
  game.Tap("COLLECT");
  for (const char* button : {"Settings", "Add chest", "Export rewards", "Reset level and coins"}) game.Tap(button);
  game.Restart();
  game.Locate("QUICK PLAY");
  // Read after a restart, so the reset itself was saved: level 1 and no coins, but still the one
  // chest added above.
  EXPECT_EQ(std::tuple(Profile().currentLvl, Profile().coins, Profile().myChests.size()), std::tuple(1, 0, 1u));
  EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "level_unlocks.json"));
}

TEST(DeveloperTools, TheTrialRequestsReachTheBackend) {
  GameHarness game;
  game.settings.administratorCode = kTestAdminCode;
  SignInAsGuest(game);
  BecomeAdministrator(game);
  for (const char* button : {"Settings", "Upload", "Download", "Score"}) {
    game.Tap(button);
    game.Run(1);
  }
  // Only the download has a success line to count. The upload and the score are covered by the
  // absence of "Failed".
  EXPECT_EQ(game.TimesLogged("Download Success"), 1);
  EXPECT_EQ(game.TimesLogged("Failed"), 0);
}

TEST(DeveloperTools, TheRecordingAidPlaysResetsAndFlies) {
  GameHarness game;
  game.settings.administratorCode = kTestAdminCode;
  SignInAsGuest(game);
  BecomeAdministrator(game);
  game.Tap("Settings");
  game.Tap("Recording aid");
  const Object &island = *ScreenManager::singleton->bgStuff, &camera = Camera::Main()->Owner();
  const Ref<Object> ball = FindObject("Spring Ball");
  ASSERT_TRUE(ball);
  const RigidBody& body = *ball->Get<RigidBody>();
  const Vec3 springTop{0, 0.221f, 0};
  // Two takes show that a reset can be repeated. While playing, the island turns more than about
  // 26 degrees, where its forward z drops below 0.9, and the ball sinks below 0.201.
  for (int take = 0; take < 2; ++take) {
    game.Run(3);
    EXPECT_LT(island.Forward().z, 0.9f);
    EXPECT_LT(ball->LocalPosition().y, springTop.y - 0.02f) << "the ball sags on its spring";
    game.Tap("Reset");
    // The line is logged once per reset, so the count is the take's number plus one. Waiting for
    // it catches the ball before physics moves it again.
    game.WaitFor("the ball to be put back", [&] { return game.TimesLogged("Set Position!") == take + 1; });
    EXPECT_EQ(std::tuple(ball->LocalPosition(), body.Speed(), body.isKinematic), std::tuple(springTop, 0.f, false));
    game.Run(1);
    // A second later the island still faces front, as it turns again only after "Play".
    EXPECT_NEAR(island.Forward().z, 1, 1e-5);
    EXPECT_NE(ball->LocalPosition(), springTop) << "and is let go";
    game.Tap("Play");
  }

  // A copy, while `camera` is a reference that follows the flight; leaving must restore this
  // position exactly.
  const Vec3 home = camera.Position();
  game.Tap("Fly");
  game.Press(Key::Q, 1);
  EXPECT_GT(glm::distance(camera.Position(), home), 3);
  game.Press(Key::Back);
  EXPECT_EQ(camera.Position(), home);
  EXPECT_FALSE(Service<Input>().lockCursor);
  game.Tap("Back");
  EXPECT_FALSE(ball->IsActive()) << "the spring ball stays off the menu";
}

}  // namespace
}  // namespace pg
