/*
 * Runs the whole game through a harness and checks how timed offer packs, season popups and the
 * ranking behave. Tests write records and pictures straight into the service that the running game
 * reads, then restart the game or revisit the menu so that the change is picked up. Results are
 * read from the managers, the save file, the log, the screen and the events the service received.
 * The harness clock sets every start and end time, so hours pass without waiting.
 */
#include <gtest/gtest.h>

#include "backend/client/paths.h"
#include "device/devices.h"
#include "engine/core/save_store.h"
#include "engine/render/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/snapshot.h"
#include "engine/ui/text.h"
#include "game/economy_ui/popup_skin_preview.h"
#include "game/menus/event_manager.h"
#include "game/menus/offer_packs.h"
#include "game/menus/season.h"
#include "game/online/backend_manager.h"
#include "game/profile/save_keys.h"
#include "support/backend_admin.h"
#include "support/economy.h"
#include "support/faulty_transport.h"
#include "support/live_events.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;
using namespace std::chrono_literals;
using backend::FaultyTransport, backend::Operation;
using Names = std::vector<std::string>;

class LiveEvents : public testing::Test {
 protected:
  // Looked up on each call and never stored, because a restart can leave the singleton empty for a
  // while and then replace it.
  static EventManager& Events() { return *EventManager::singleton; }
  static BackendManager& Gateway() { return *BackendManager::singleton; }

  static Names ActivePacks() {
    Names names;
    for (const EventPackPtr& pack : Events().packs) names.push_back(pack->packName);
    return names;
  }

  // Counts from the harness clock, so the result moves along with MoveClock. Negative spans give
  // times in the past, and the division drops any part of a second.
  int64_t SecondsFromNow(std::chrono::seconds span) {
    return ToUnixMilliseconds(game.Shared()->clock.Now() + span) / 1000;
  }

  // Its picture is `width` pixels wide, which tells it from the others.
  void Publish(const std::string& name, int width, const std::vector<backend::Entry>& changes = {}) {
    // These defaults form a valid pack that began an hour ago and ends in an hour, so a test names
    // only the field it wants to differ.
    std::vector<backend::Entry> record{{"EventPackType", "Pack1"},          {"Color", "blue"},
                                       {"Text/title", name + " title"},     {"Text/body", "Body"},
                                       {"Time/Start", SecondsFromNow(-1h)}, {"Time/End", SecondsFromNow(1h)}};
    // The changes go after the defaults, and the loop below writes in order, so the later value
    // wins. With {"Color", "mauve"} the path first gets blue and then mauve.
    record.insert(record.end(), changes.begin(), changes.end());
    for (const auto& [path, value] : record) admin.Set(paths::PublicPack(name) + "/" + path, value);
    admin.PutFile(paths::PackImageFile(name), Bitmap(width, 2).EncodePng());
  }

  void Restart() {
    game.Restart();
    game.WaitForScene("MainMenu");
    game.Run(2);
  }

  // Leaves the home screen and returns, because popups and the pack button are brought up to date
  // when the menu opens again.
  void VisitMenu() {
    game.Tap("Shop");
    game.Tap("Home");
    game.Run(1.5f);
  }

  GameHarness game;
  // Built from the game's own service, so `game` must stay declared above it.
  backend::BackendAdmin admin{game.Shared()->service};
};

TEST_F(LiveEvents, ABadPackIsSkippedAndLaterOnesStillLoad) {
  // Clears the packs that are already there, so that the list and the log counts below come from
  // this test's packs alone.
  admin.Remove(paths::PublicPacks());
  // Differs from the default type only in its first letter, so type names must match in case too.
  Publish("A_type", 2, {{"EventPackType", "pack1"}});
  Publish("B_colour", 2, {{"Color", "mauve"}});
  Publish("C_amount", 2, {{"Rewards/coins", "lots"}});
  Publish("D_item", 2, {{"Rewards/skin", "Skin_Nothing"}});
  // One pixel wider than the largest side that may be decoded.
  Publish("E_huge", Bitmap::kMaxDecodedSide + 1);
  Publish("F_damaged", 2);
  // The record stays valid and only its picture is replaced, so the failure has to come from
  // reading the image.
  admin.PutFile(paths::PackImageFile("F_damaged"), "\xff\xd8\xff and no more");
  Publish("G_missing", 2);
  admin.DeleteFile(paths::PackImageFile("G_missing"));
  Publish("H_early", 2, {{"Time/Start", SecondsFromNow(10min)}});
  Publish("I_late", 2, {{"Time/End", SecondsFromNow(-1s)}});
  // The one good pack comes last by name, so it is active only if none of the nine before it
  // stopped the loading.
  Publish("J_good", 2, {{"Rewards/coins", "120"}, {"Rewards/chest", "Rare"}});
  SignInAsGuest(game);
  game.Run(1);

  ASSERT_EQ(ActivePacks(), Names{"J_good"});
  EXPECT_EQ(Events().packs[0]->coins, 120);
  EXPECT_EQ(Events().packs[0]->chest, ChestNamed("Rare"));
  EXPECT_EQ(game.TimesLogged(" skipped: "), 7);
  EXPECT_EQ(game.TimesLogged("Pack H_early not started yet") + game.TimesLogged("Pack I_late already ended"), 2);
  EXPECT_EQ(Service<SaveStore>().FileNames("Content/Packs/Images"), Names{"J_good.jpg"});

  // With the picture gone from the service, the pack can come back after the restart only from the
  // copy saved on the device.
  admin.DeleteFile(paths::PackImageFile("J_good"));
  Restart();
  EXPECT_EQ(ActivePacks(), Names{"J_good"});
}

TEST_F(LiveEvents, PacksThatLoadAtOnceKeepTheirPicturesAndTakeTurnsOnTheButton) {
  SignInAsGuest(game);
  admin.Remove(paths::PublicPacks());
  Publish("A", 3);
  // The near end is what makes B, alone of the three, show "Last Chance!" on its turn.
  Publish("B", 4, {{"Time/End", SecondsFromNow(6s)}});
  admin.PutFile(paths::PackImageFile(kStarterPack), Bitmap(5, 2).EncodePng());
  game.Restart();
  game.WaitFor("the public packs", [] { return BackendManager::singleton && Gateway().packsChecked; });
  // The second call must change nothing: the log line appears once and the list holds three packs,
  // not four.
  for (int i = 0; i < 2; ++i) Gateway().ActivatePrivatePack(kStarterPack, false);
  game.Run(1);
  EXPECT_EQ(game.TimesLogged("Pack is Active"), 1);
  ASSERT_EQ(Events().packs.size(), 3u);
  // Each picture has its own width, so one handed to the wrong pack while several load together
  // shows up as a wrong number.
  const std::map<std::string, int> widths{{"A", 3}, {"B", 4}, {kStarterPack, 5}};
  for (const EventPackPtr& pack : Events().packs) EXPECT_EQ(pack->packImage->Size().x, widths.at(pack->packName));

  VisitMenu();
  const auto& button = *FindFirst<ScreenEventPackButton>();
  {
    const ui::Snapshot snapshot;
    const ui::Item* time = snapshot.Find(*button.timeLeftText);
    const ui::Item* seconds = snapshot.Find(*button.timeLeftSecondsText);
    ASSERT_TRUE(time && seconds);
    EXPECT_NEAR(time->ScreenArea().Center().y, seconds->ScreenArea().Center().y, 1) << "the seconds share the line";
    EXPECT_LE(time->ScreenArea().max.x, seconds->ScreenArea().min.x + 1);
  }
  // Two pictures alternate on the button, the main one on even turns and the next one on odd
  // turns, while the packs go round by remainder. With three packs, four turns show packs 0, 1, 2,
  // 0 on main, next, main, next, so the last turn checks the wrap as well as the first pack in the
  // other picture.
  const auto expectTurns = [&](int turns) {
    for (int turn = 0; turn < turns; ++turn) {
      const EventPack& due = *Events().packs[turn % Events().packs.size()];
      const ui::Picture& shown = turn % 2 == 0 ? *button.mainImage : *button.nextImage;
      EXPECT_EQ(shown.image, due.packImage) << turn;
      EXPECT_NEAR(shown.Owner().LocalPosition().y, 0, 0.01);
      EXPECT_EQ(game.Shows("Last Chance!"), due.packName == "B");
      // Long enough to bring up the next pack and let its picture come to rest, so each pass
      // starts on the following turn.
      game.Run(7);
    }
  };
  expectTurns(4);

  // Claiming the shown pack starts the turns again from the first pack, and only once.
  game.showEventPopups = true;
  // Copied before the claim, since claiming takes the pack out of the list and changes what the
  // button holds.
  const std::string claimed = button.currentEventPack->packName;
  game.Tap("Offer");
  game.Tap("Claim");
  game.showEventPopups = false;
  game.Run(1);
  ASSERT_EQ(Events().packs.size(), 2u);
  EXPECT_FALSE(Events().HasPack(claimed));
  // Two packs remain, so three turns show 0, 1, 0. A second restart of the turns would put the
  // wrong pack on one of them.
  expectTurns(3);
}

TEST_F(LiveEvents, APrivatePackRunsOnceAndOnlyWhenTheDisabledOnesAreKnown) {
  const std::string uid = SignInAsGuest(game);
  const auto activate = [&](const char* pack) {
    FindFirst<ScreenMainMenu>()->AddEvent(pack);
    game.Run(0.5f);
  };
  game.Restart();
  // When the list of disabled packs can't be read, the starter pack counts as deactivated, because
  // an ended offer might otherwise run again.
  game.Network().Fail(FaultyTransport::On(Operation::get, paths::DisabledPacks(uid)));
  game.Run(3);
  activate(kStarterPack);
  EXPECT_EQ(game.TimesLogged("Pack is Deactivated"), 1);
  EXPECT_FALSE(game.CanTap("Offer"));

  Restart();
  activate("Unheard");
  EXPECT_EQ(game.LoggedErrors(), Names{"No Pack found with the name: Unheard"});
  // An unknown name must leave no record at the service, only the logged error.
  EXPECT_FALSE(admin.Read(paths::ActivePacks(uid)).Exists());
  activate(kStarterPack);
  // The first activation writes the end time to the service, 48 hours ahead in seconds.
  const int64_t end = admin.Read(paths::ActivePack(uid, kStarterPack)).Int64().value();
  EXPECT_NEAR(end, SecondsFromNow(48h), 2);

  game.Background(47h);
  Restart();
  // The stored end is used again after 47 hours, so a restart does not begin another 48.
  EXPECT_EQ(Events().packs.at(0)->timestamp, end);
  EXPECT_EQ(std::ranges::count(game.shownNotifications, "Last Chance!"), 1);

  // 47 and 2 hours make 49, which is past the end. The pack must now move from the active records
  // to the disabled ones and refuse to start.
  game.MoveClock(2h);
  Restart();
  activate(kStarterPack);
  EXPECT_FALSE(Events().HasPack(kStarterPack) || Events().starterPackActive);
  EXPECT_EQ(admin.Read(paths::DisabledPack(uid, kStarterPack)).Int(), 0);
  EXPECT_FALSE(admin.Read(paths::ActivePacks(uid)).Exists());
}

TEST_F(LiveEvents, APackComesBackOnAnotherDayAfterSevenHours) {
  SignInAsGuest(game);
  std::tm noon{.tm_hour = 12, .tm_mday = 9, .tm_year = 130, .tm_isdst = -1};
  // Moves the clock to local noon, so that each case below falls on a known side of midnight.
  game.MoveClock(std::chrono::seconds(std::mktime(&noon) - SecondsFromNow(0s)));
  // Eight hours before noon is 4:00 on the same day, so it is not ready; thirteen is 23:00 the day
  // before, so it is. For longer spans the expected values follow the hours left over after whole
  // days: 30 leaves 6 and 50 leaves 2, both too few, while 55 leaves 7.
  const std::pair<std::chrono::hours, bool> cases[] = {{1h, false},  {8h, false},  {13h, true},
                                                       {30h, false}, {50h, false}, {55h, true}};
  for (const auto& [ago, ready] : cases) {
    // The two lists belong together by index: the time at a position is when the pack at that
    // position was opened.
    Events().openedPacksName = {"Old"};
    Events().openedPacksTime = {Now() - ago};
    EXPECT_EQ(Events().CheckIfReady("Old"), ready) << ago.count();
  }
  EXPECT_TRUE(Events().CheckIfReady("New"));

  // Two names with one time can't be paired, so loading must drop both lists instead of reading
  // past the shorter one.
  ProfileSaveFile().Save("Events_openedPacks", Names{"a", "b"});
  ProfileSaveFile().Save("Events_openedPacks_time", std::vector{Now()});
  Restart();
  EXPECT_TRUE(Events().openedPacksName.empty());
  EXPECT_FALSE(ProfileSaveFile().Has("Events_openedPacks_time"));
}

TEST_F(LiveEvents, RefusedRequestsWaitAndComeInOrderOfUrgency) {
  JoinSeason(game);
  game.Tap("Settings");
  // Both popups are asked for while Settings is open. They are refused, and the rating request is
  // kept in the save file until it has been answered.
  Gateway().SetHighscoreQuickplay("FriendlyForest", 3500, "Total");
  Events().OpenSeasonReminder(true);
  game.Run(3);
  EXPECT_TRUE(ProfileSaveFile().Has("Events_ShowRatingRequest"));
  EXPECT_GT(game.TimesLogged("-Cant open because main menu not open"), 0);

  game.Tap("Back");
  game.Tap("Star 4");
  game.Tap("Send rating");
  game.Run(3);
  EXPECT_EQ(admin.Events("rating").at(0).parameters.at("stars"), backend::Value(4));
  EXPECT_FALSE(ProfileSaveFile().Has("Events_ShowRatingRequest"));

  VisitMenu();
  // One visit to the menu shows the season reminder and, once that is closed, the starter pack,
  // which comes before the public pack.
  EXPECT_TRUE(game.Shows("Final stretch!"));
  game.Tap("Close");
  game.WaitForText("Starter Pack");
  game.Tap("Close");
  VisitMenu();
  EXPECT_TRUE(game.CanTap("QUICK PLAY")) << "the public pack waits until the starter pack is gone";
  EXPECT_EQ(admin.Events("Event_Season_Closed").size(), 2u);
  EXPECT_EQ(admin.Events("Event_Pack_Closed_StarterPack").size(), 1u);
}

TEST_F(LiveEvents, ThePopupsButtonsLeadWhereTheySay) {
  JoinSeason(game);
  game.Tap("Offer");
  game.Tap("Preview");
  game.Run(0.5f);
  EXPECT_TRUE(FindFirst<PopupSkinPreview>());
  game.Tap("Close");
  game.Run(0.5f);
  game.Tap("Close");
  game.Run(0.5f);
  // Closing the preview returns to the pack's popup, and that must not count as opening it a
  // second time.
  EXPECT_EQ(admin.Events("Event_Pack_Opened_PicnicPack").size(), 1u);

  Events().OpenSeasonFirstEntry();
  game.Tap("Ranking");
  game.WaitForText("Wins");
  game.Tap("Back");

  game.MoveClock(8 * 24h);
  // Without the season's time the popup shows dashes for the countdown, and its button must still
  // work.
  game.Network().Fail(FaultyTransport::On(Operation::get, paths::SeasonTimestamp()));
  Events().OpenSeasonReminder(true);
  game.WaitForText("---");
  game.Tap("Play now");
  game.WaitFor("the courses", [] { return FindObject("FriendlyForest-Level"); });
  EXPECT_EQ(admin.Events("Event_Season_OpenRanking").size() + admin.Events("Event_Season_PlayNow").size(), 2u);
}

TEST_F(LiveEvents, OnlyAPlaceOnTheSeasonsBoardIsAFirstEntry) {
  JoinSeason(game);
  admin.Remove(paths::QuickPlayBoards());
  admin.Set(paths::BoardEntry(paths::AllMapsBoard(), "Ann"), 21100);
  admin.Set(paths::BoardEntry(paths::AllMapsBoard(), "Rita"), 5000);
  // Restarts on every call, so each result comes from freshly read boards: whether the popup
  // appeared, and the coins in the ranking.
  const auto shown = [&] {
    Restart();
    game.Run(3);
    return std::pair(game.Shows("You are ranked!"), FindFirst<UiRanking>()->textCoins->text);
  };
  EXPECT_EQ(shown(), std::pair(false, std::string("-"))) << "the new season's board is empty";
  EXPECT_FALSE(ProfileSaveFile().Has(save_key::kWins));

  admin.Set(paths::BoardEntry(paths::SeasonBoard(), "Rita"), 300);
  // Once anybody is on the season's board, a player missing from it gets the all-time value, but
  // no popup.
  EXPECT_EQ(shown(), std::pair(false, std::string("21,100"))) << "Ann is not on it yet";

  admin.Set(paths::BoardEntry(paths::SeasonBoard(), "Ann"), 120);
  EXPECT_EQ(shown(), std::pair(true, std::string("120")));
  game.Tap("Close");
  // The popup belongs to the first entry only, so the same place after another restart stays
  // quiet.
  EXPECT_EQ(shown(), std::pair(false, std::string("120")));
}

TEST_F(LiveEvents, TheRankingCountsFromTheSavedValuesAndPrefersTheSeason) {
  RegisterByEmail(game, "Ann");
  game.WaitForText("Season");
  admin.Remove(paths::QuickPlayBoards());
  // Keeps the season's board from being empty, which would leave the ranking without a value.
  admin.Set(paths::BoardEntry(paths::SeasonBoard(), "P1"), 150);
  // P1 to P249 get 150 to 24,950. Ann's 21,100 lies below P211 with 21,150, so the 39 players from
  // P211 to P249 are ahead of her and she is 40th.
  for (int i = 1; i < 250; ++i)
    admin.Set(paths::BoardEntry(paths::AllMapsBoard(), fmt::format("P{}", i)), i * 100 + 50);
  admin.Set(paths::BoardEntry(paths::AllMapsBoard(), "Ann"), 21100);
  game.Restart();
  game.WaitFor("the count", [] { return FindFirst<UiRanking>() && FindFirst<UiRanking>()->enable; });
  EXPECT_EQ(FindFirst<UiRanking>()->previousRank, 230);
  EXPECT_EQ(FindFirst<UiRanking>()->previousCoins, 4900);
  VisitMenu();
  game.Run(16);
  EXPECT_TRUE(game.Shows("40.") && game.Shows("21,100") && !game.Shows("Season"));

  admin.Set(paths::BoardEntry(paths::SeasonBoard(), "Ann"), 4000);
  game.Restart();
  game.WaitForText("4,000");
  // 4,000 beats P1's 150 on the season's board, and that place is used although her all-time value
  // is higher.
  EXPECT_EQ(ProfileSaveFile().Load<int>(save_key::kRank), 1);
  game.Tap("Season Ranking");
  game.Tap("All time");
  // P211 is the player directly above Ann, so the all-time list must open around her own place.
  game.WaitForText("P211");
}

}  // namespace
}  // namespace pg
