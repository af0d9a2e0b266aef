/*
 * Plays the economy screens in a whole game as a signed-in guest and checks balances, chests and
 * saved data after taps, restarts and crashes. Tests tap controls by label or name, read results
 * mostly from Profile(), and move the clock where a chest timer would take hours. Crash puts back
 * the save as it stood before the shutdown, so whatever a test finds afterwards had already been
 * saved. Tests on the fixture also fail if the game logged an error.
 */
#include <gtest/gtest.h>

#include "device/devices.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "engine/ui/query.h"
#include "game/economy_ui/reward_particles.h"
#include "game/economy_ui/screen_chest_button.h"
#include "game/economy_ui/screen_chest_opening.h"
#include "game/economy_ui/screen_chest_opening_effekt.h"
#include "game/economy_ui/screen_shop.h"
#include "game/economy_ui/ui_level.h"
#include "game/economy_ui/ui_level_up.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"
#include "scenes/economy/economy_widgets.h"
#include "support/economy.h"
#include "support/sign_in.h"

namespace pg {
namespace {

using namespace std::chrono_literals;

class Economy : public testing::Test {
 protected:
  // A new guest starts without coins, diamonds or experience, which the expected sums below count
  // on.
  void SetUp() override { SignInAsGuest(game); }
  void TearDown() override { EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>()); }

  // The Basic chest, changed so that it holds one thing only.
  static ChestPtr ChestOf(const Win& prize) {
    // Works on a copy, so the catalogue's own chest keeps its odds for the other slots and offers.
    Chest chest = *ChestNamed("Basic");
    // The comparison gives 1 or 0, so only the prize's kind has weight and any draw picks it.
    chest.coinChance = prize.type == winType::coins;
    chest.diamondChance = 0;
    chest.skinChance = prize.type == winType::skin;
    chest.coins = {prize.amount};
    chest.skinEpicChance = 0;
    chest.promotedSkinsName = {Service<Assets>().Find<const Skin>(InfoAddress(prize.skin))};
    chest.otherSkinsName.clear();
    return std::make_shared<Chest>(chest);
  }

  // As if the power went: whatever the game saves on its way out is lost.
  void Crash() {
    // Has to be read before Kill and written back before Restart, while no game is running that
    // could save over it.
    const SaveDocument saved = ProfileSaveFile().Read();
    game.Kill();
    SaveStore(game.DataFolder()).Profile().Edit([&](SaveDocument& profile) { profile = saved; });
    game.Restart();
    game.WaitForScene("MainMenu");
  }

  // Faster than a finger could, so that nothing has moved out of the way.
  void TapTwiceAtOnce(std::string_view control) {
    game.Locate(control);
    // Looks the button up once and raises its event directly, so the second tap arrives even if
    // the first has closed or disabled the control.
    ui::Button& button = *ui::FindTarget(control)->control->Get<ui::Button>();
    button.onTap.Raise();
    button.onTap.Raise();
  }

  void CollectLevelUp(int level) {
    game.WaitFor("a level-up screen", [] { return FindFirst<UiLevelUp>() != nullptr; });
    EXPECT_EQ(FindFirst<UiLevelUp>()->newLevelText->text, std::to_string(level));
    game.Tap("COLLECT");
    game.WaitFor("it to close", [] { return !FindFirst<UiLevelUp>(); });
  }

  static int LevelCoins(int level) { return Profile().levelRewards[level].coins; }

  GameHarness game;
};

TEST_F(Economy, AGainAcrossTwoLevelsPaysEachOnceEvenWithARestartBetween) {
  // Level 3 begins at 314 experience, so 320 crosses two levels and leaves the 6 of "6/334" below.
  Profile().AddXP(320);
  CollectLevelUp(2);
  // Falls between the two screens: level 2 must already be saved as paid, and level 3 must still
  // be owed.
  Crash();
  CollectLevelUp(3);
  // Leaves time for a level-up screen that should not come back to show itself.
  game.Run(8);
  EXPECT_FALSE(FindFirst<UiLevelUp>());
  EXPECT_EQ(Profile().currentLvl, 3);
  EXPECT_EQ(Profile().coins, LevelCoins(2) + LevelCoins(3));
  EXPECT_TRUE(game.Shows("6/334") && game.Shows(std::to_string(Profile().coins)));

  // Makes 1120 in total. Level 3 ends at 314 + 334 = 648, and the rest is enough to pass level 4
  // too.
  Profile().AddXP(800);
  CollectLevelUp(4);
  CollectLevelUp(5);
  EXPECT_EQ(Profile().currentLvl, 5);
  EXPECT_EQ(Profile().coins, LevelCoins(2) + LevelCoins(3) + LevelCoins(4) + LevelCoins(5));
}

TEST_F(Economy, TheBarJumpsToARestoredProfileWithoutPayingItsLevels) {
  // Sets the experience directly instead of through AddXP, as loading a profile would, so no level
  // counts as gained.
  Profile().currentXP = 1'000'000;
  Profile().CalculateLevelXP();
  game.WaitForText("current max level", 0.1f);
  game.Run(3);
  EXPECT_EQ(Profile().coins, 0);
}

TEST_F(Economy, CountersFollowTheBalancesUpAndDown) {
  Profile().AddCoins(7345, {});
  Profile().AddDiamonds(300, {});
  game.Step();
  const UiLevel& bar = *FindFirst<UiLevel>();
  EXPECT_EQ(bar.spawner->amount, ParticleAmount::large);
  game.WaitForText("7,345");
  // Catches the counter on its way up to 300, so that the removal below has to turn it round in
  // the middle of counting.
  game.WaitFor("diamonds to count", [&] { return bar.previousDiamonds > 100; });
  Profile().RemoveDiamonds(290, "test");
  Profile().RemoveCoins(6001);
  // 7345 - 6001 = 1344, and 300 - 290 leaves the 10 diamonds checked next.
  game.WaitForText("1,344");
  EXPECT_EQ(bar.previousDiamonds, 10);
  game.WaitFor(
      "the bursts to go", [] { return !FindFirst<UiEffectBonusSpawner>(); }, 4);
}

TEST_F(Economy, LeavingTheRewardsScreenAtOnceLosesNothing) {
  Profile().AddXP(60);
  ShowMatchEvents(game, {"Completed", "Match Win"});
  // Leaves without waiting for the screen's animations, so the rewards must be booked
  // independently of them.
  Service<Scenes>().Load("MainMenu");
  game.Step();
  // "Completed" brings 35 experience and "Match Win" 30, on top of the 60 from before.
  EXPECT_EQ(Profile().currentXP, 60 + 35 + 30);
  EXPECT_EQ(Profile().myChests.size(), 1u);
  CollectLevelUp(2);
  EXPECT_EQ(Profile().coins, 30 + 60 + LevelCoins(2));
}

TEST_F(Economy, TheMatchExperienceStreamsIntoTheLevelBarOnceTheBarIsIn) {
  const UiMatchEvents& screen = ShowMatchEvents(game, {"Completed"});
  game.WaitFor("the experience tile", [] { return FindObject("Experience(Clone)") != nullptr; });
  const UiLevel& bar = *screen.userInfoObject->Get<UiLevel>();
  // The bar starts out inactive, and a stream started now would have no visible goal.
  EXPECT_FALSE(bar.Owner().IsActive() || FindFirst<ParticlesToTarget>()) << "no stream before the bar comes in";

  game.WaitFor("the stream",
               [] { return FindFirst<ParticlesToTarget>() && FindFirst<ParticlesToTarget>()->count > 0; });
  game.Run(1.5f);
  const ParticlesToTarget& stream = *FindFirst<ParticlesToTarget>();
  ASSERT_EQ(stream.Target.Get(), &bar.xpSlider->Owner());
  const Vec3 goal = stream.Target->Position();
  const float way = glm::distance(stream.Owner().Position(), goal);
  int landing = 0;
  for (const Particle& particle : stream.Get<ParticleSystem>()->Particles()) {
    // Only particles in the last fifth of their life should be close to the goal. The others are
    // still on their way.
    if (particle.remainingLifetime > 0.2f * particle.startLifetime) continue;
    EXPECT_LT(glm::distance(particle.position, goal), 0.05f * way);
    ++landing;
  }
  // Without this the loop could pass without having checked a single particle.
  EXPECT_GT(landing, 0);
}

TEST(RewardParticles, AStreamCarriesAtMostAThousandParticles) {
  GameHarness game;
  Ref<ParticlesToTarget> stream;
  game.ShowScene([&] {
    Object& emitter = NewObject("Emitter");
    // The burst exceeds the stream's cap of 1000 but not the system's own limit of 1500, and a
    // life of ten seconds keeps all the particles alive through the three steps.
    emitter.Add<ParticleSystem>(ParticleSettings{.burst = 1200, .maxParticles = 1500, .lifetime = {10}});
    stream = emitter.Add<ParticlesToTarget>();
    stream->Target = NewObject("Counter").SetPosition({5, 0, 0});
  });
  game.Step(3);
  const std::span<const Particle> particles = stream->Get<ParticleSystem>()->Particles();
  ASSERT_EQ(particles.size(), 1200u);
  EXPECT_EQ(stream->count, 1000);
  // Index 999 is the last particle the stream steers, and index 1000 the first it leaves alone.
  // The target lies along x, so the pull shows in that coordinate.
  EXPECT_GT(particles[999].position.x, 0.001f);
  EXPECT_NEAR(particles[1000].position.x, 0, 0.1f) << "past the cap, a particle flies as it was emitted";
}

TEST_F(Economy, RewardsAreGroupedAndAStakeReplacesTheWinsCoins) {
  while (Profile().AddChest(ChestNamed("Rare"))) continue;
  Profile().currentGameMode = gameMode::AsyncClassic;
  Profile().currentMap = "PirateCove";
  // The slots are full, so the chest from the win finds no place. The unknown event must be passed
  // over, and the repeated one is shown once with "2x".
  ShowMatchEvents(game, {"Hole in One", "Unheard of", "Hole in One", "Match Win"});
  game.WaitForText("No free slot");
  EXPECT_TRUE(game.Shows("2x"));
  game.Run(2);
  game.Tap("CONTINUE");
  game.WaitForScene("MainMenu");
  // Two holes in one bring 25 coins each. The win's usual coins give way to the winAmount of
  // levels[1], while its 30 experience stay.
  EXPECT_EQ(Profile().coins, 2 * 25 + ScreenManager::singleton->levels[1]->winAmount);
  EXPECT_EQ(Profile().currentXP, 2 * 15 + 30);
}

TEST_F(Economy, EarlyOpeningFollowsPriceAndBalanceAndLeavesTheOtherTimer) {
  Profile().AddChest(ChestNamed("Rare"));
  Profile().AddChest(ChestOf({winType::coins, 10}));
  Profile().AddDiamonds(25, {});
  game.Tap("Chest Slot 1");
  game.Tap("Start unlocking");
  game.Run(1);
  EXPECT_FALSE(game.CanTap("Open now")) << "30 diamonds";
  game.Tap("-30 min");
  // Declining the reward must leave the timer alone. Only the second attempt takes off half an
  // hour.
  game.Tap("Skip without reward");
  game.Tap("-30 min");
  game.Tap("Get reward");
  // With 150 of 180 minutes left the price is 30 * 150 / 180 = 25 diamonds, exactly the balance.
  game.Locate("Open now");
  EXPECT_FALSE(game.CanTap("-30 min"));
  const DateTime end = Profile().currentlyOpeningChestEndTime;
  EXPECT_EQ(end - Profile().currentlyOpeningChestStartTime, 150min);

  game.Tap("Back");
  game.Tap("Chest Slot 2");
  EXPECT_FALSE(game.CanTap("Open now")) << "a double tap on the slot would buy";
  // Opening the second chest costs 10 diamonds. Two taps must charge once, leaving 15, and must
  // not touch the first chest's timer.
  TapTwiceAtOnce("Open now");
  game.Tap("COLLECT");
  EXPECT_EQ(Profile().diamonds, 25 - 10);
  EXPECT_EQ(Profile().myChests, std::vector{ChestNamed("Rare")});
  EXPECT_EQ(Profile().currentlyOpeningChest, ChestNamed("Rare"));
}

TEST_F(Economy, TheEarlyPriceRoundsUpTheShareOfTimeLeft) {
  Profile().AddChest(ChestNamed("Rare"));  // 3 hours, or 30 diamonds.
  game.Tap("Chest Slot 1");
  game.Tap("Start unlocking");
  game.Tap("Back");
  const auto priceWith = [&](std::chrono::seconds left) {
    // Rounding the time left up to whole seconds moves the clock at least as far as needed, so no
    // more than "left" remains, and less than a second below it.
    game.MoveClock(std::chrono::ceil<std::chrono::seconds>(Profile().currentlyOpeningChestEndTime - Now()) - left);
    game.Tap("Chest Slot 1");
    const std::string price = FindFirst<ScreenChestOpening>()->diamondsToEarlyOpenText->text;
    game.Tap("Back");
    return price;
  };
  // Half of the 3 hours costs half of the 30 diamonds. A single second comes to about 0.003
  // diamonds, which is rounded up to 1.
  EXPECT_EQ(priceWith(90min), "15");
  EXPECT_EQ(priceWith(1s), "1");
}

// Equal chests share one record, so only their places tell them apart.
TEST_F(Economy, OfTwoEqualChestsTheOneStartedCountsDownAlsoAfterARestart) {
  for (int i = 0; i < 3; ++i) Profile().AddChest(ChestNamed("Rare"));
  Profile().AddDiamonds(30, {});
  const auto slots = [&] {
    game.Step();
    std::vector<std::string> shown(3);
    for (const ScreenChestButton* slot : FindAll<ScreenChestButton>()) {
      if (slot->myChestNumber >= 3 || !slot->currentChest) continue;
      // A slot shows its timer while its chest is being unlocked and otherwise the chest's name.
      // Slots without a chest keep the empty text.
      const ui::Text& label = slot->timerText->Owner().IsActive() ? *slot->timerText : *slot->titleText;
      shown[slot->myChestNumber] = label.text;
    }
    return shown;
  };
  game.Tap("Chest Slot 2");
  game.Tap("Start unlocking");
  game.Tap("Back");
  EXPECT_EQ(slots(), (std::vector<std::string>{"Rare", "2h 59m", "Rare"}));
  Crash();
  EXPECT_EQ(slots(), (std::vector<std::string>{"Rare", "2h 59m", "Rare"}));

  game.Tap("Chest Slot 2");
  game.Locate("-30 min");
  EXPECT_FALSE(game.Shows("Another chest"));
  game.Tap("Back");
  game.Tap("Chest Slot 1");
  game.WaitForText("Another chest is being unlocked.");
  game.Run(1);
  game.Tap("Open now");
  game.Tap("COLLECT");
  // Opening the first chest moves the running one from index 1 to 0. The opening slot has to move
  // along with it, in memory and in the save, which the crash below checks.
  EXPECT_EQ(slots(), (std::vector<std::string>{"2h 59m", "Rare", ""}));
  Crash();
  EXPECT_EQ(slots(), (std::vector<std::string>{"2h 59m", "Rare", ""}));

  // A profile of before, which names only the kind of the opening chest, keeps it opening in the first such slot.
  Profile().AddChest(ChestNamed("Basic"));
  game.Kill();
  SaveStore(game.DataFolder()).Profile().Edit([](SaveDocument& profile) {
    // Puts Basic first, so that the first slot of the opening kind is the second one and simply
    // taking slot 1 would show.
    profile.Save(save_key::kChests, std::vector<std::string>{"Chest_Basic", "Chest_Rare", "Chest_Rare"});
    profile.Delete(save_key::kOpeningSlot);
  });
  game.Restart();
  game.WaitForScene("MainMenu");
  EXPECT_EQ(slots(), (std::vector<std::string>{"Basic", "2h 59m", "Rare"}));
}

TEST_F(Economy, APrizeIsPaidOnceHoweverTheReelEnds) {
  // Four ways out of the running reel: collecting, going back, an orderly restart and a crash.
  const std::function<void()> endings[] = {[&] { game.Tap("COLLECT"); }, [&] { game.Tap("Back"); },
                                           [&] { game.Restart(); }, [&] { Crash(); }};
  int expected = 0;
  for (const auto& end : endings) {
    Profile().AddChest(ChestOf({winType::coins, 70}));
    game.Tap("Chest Slot 1");
    game.Tap("Start unlocking");
    game.MoveClock(1h);
    game.Tap("OPEN");
    game.Run(2);
    // While the reel runs, the counted coins are still those of the earlier rounds.
    EXPECT_EQ(Profile().coins, expected);
    end();
    game.Locate("Chest Slot 1");
    // A crash after each ending shows that the payment had already reached the save and is not
    // made a second time on loading.
    Crash();
    // Grows by one prize a round: 70, 140, 210, 280.
    EXPECT_EQ(Profile().coins, expected += 70);
    EXPECT_TRUE(Profile().myChests.empty() && !Profile().currentlyOpeningChest);
  }
}

TEST_F(Economy, GrantedChestsTakeTurnsAndAnOwnedItemPaysDiamonds) {
  const ChestPtr chest = ChestOf({winType::skin, 0, "Hat_Cap"});
  Profile().OpenFreeChest(chest);
  // The same prize again. By the time this chest is opened the item is owned, so it pays the
  // compensation instead.
  Profile().OpenFreeChest(chest);
  EXPECT_TRUE(Profile().freeChestSaved);
  game.Tap("OPEN");
  game.Tap("COLLECT");
  EXPECT_EQ(Profile().diamonds, 0);
  game.Tap("OPEN");
  game.WaitForText("Already yours");
  game.Tap("COLLECT");
  // Gives a third chest time to appear if the queue had not been emptied.
  game.Run(2);
  EXPECT_EQ(Profile().diamonds, chest->skinDoubleDiamondsCompensation);
  EXPECT_EQ(std::ranges::count(Profile().unlockedSkins, "Hat_Cap"), 1);
  EXPECT_TRUE(game.CanTap("Chest Slot 1"));
  EXPECT_FALSE(Profile().freeChestSaved || ProfileSaveFile().Has(save_key::kFreeChest));
}

TEST(EconomyGrants, WaitForASignedInPlayerAcrossARestart) {
  GameHarness game;
  StartAtMainMenu(game);
  // Granted before anyone has signed in. Both must survive the restart and then open in the order
  // they were granted.
  Profile().OpenFreeChest(ChestNamed("VIP"));
  Profile().OpenFreeChest(ChestNamed("Rare"));
  game.Restart();
  SignInAsGuest(game);
  for (const char* name : {"VIP", "Rare"}) {
    game.Tap("OPEN");
    EXPECT_EQ(FindFirst<ScreenChestOpeningEffekt>()->currentChest, ChestNamed(name));
    game.Tap("COLLECT");
  }
}

TEST_F(Economy, ASecondTapClaimsAndBuysNothing) {
  game.Tap("FREE");
  // The first tap claims 100 coins and moves on to level 1. A second claim would show in either
  // number.
  TapTwiceAtOnce("Claim");
  EXPECT_EQ(Profile().coins, 100);
  EXPECT_EQ(Profile().freeStuffLevel, 1);
  game.Run(0.5f);
  game.Tap("Back");

  Profile().AddDiamonds(25, {});
  game.Tap("Shop");
  game.Tap("Balls & hats");
  game.Tap("Buy");
  game.Locate("Buy with diamonds");
  EXPECT_TRUE(game.Shows("Golf Cap"));
  EXPECT_FALSE(game.CanTap("Buy with coins"));
  TapTwiceAtOnce("Buy with diamonds");
  // The cap costs 10 of the 25 diamonds, so the balance would have covered a second purchase.
  EXPECT_EQ(Profile().diamonds, 15);
  EXPECT_EQ(Profile().unlockedSkins.size(), 2u);

  // The row that was left while it shrank is whole again in the next cycle.
  game.MoveClock(61min);
  game.Tap("Home");
  game.Tap("FREE");
  game.Run(1);
  game.Tap("Claim");
  EXPECT_EQ(Profile().coins, 200);
}

TEST_F(Economy, TheChestsTabLetsTheItemListingsGoAndTheItemsTabBuildsThemAgain) {
  const Object& listings = *ScreenManager::singleton->shopScreen->Get<ScreenShop>()->parentListings;
  game.Tap("Shop");
  game.Tap("Balls & hats");
  game.Locate("Buy");
  const int built = listings.ChildCount();
  EXPECT_GT(built, 1);
  game.Tap("Chests");
  game.Step();
  // Looks at the same parent object throughout, so an empty parent means that the listings were
  // removed and not just hidden.
  EXPECT_EQ(listings.ChildCount(), 0);
  game.Tap("Balls & hats");
  game.Locate("Buy");
  EXPECT_EQ(listings.ChildCount(), built);
}

TEST_F(Economy, AChestOfferFlipsIconWithRankAndSellsOnlyToWhoCanPay) {
  auto offers = ScreenManager::singleton->shopScreen->GetAllInChildren<ScreenShopChest>();
  // Has a single featured item, so its picture must stay the same while the neighbouring offer
  // flips through several. It is set before the shop opens.
  offers[0]->chest = ChestOf({winType::skin, 0, "Hat_Cap"});
  game.Tap("Shop");
  std::set<int> seen;
  game.WaitFor(
      "every featured item",
      [&] {
        const ScreenShopChest& offer = *offers[1];
        const SkinPtr item = offer.chest->promotedSkinsName[offer.currentImage];
        // Checked on every poll, so icon and rank have to change in the same step as currentImage.
        EXPECT_EQ(offer.ball->image, IconOf(item->ItemKey()));
        EXPECT_EQ(offer.ball->Owner().GetInChildren<ui::Text>()->text, MemberName(item->rank));
        seen.insert(offer.currentImage);
        return seen.size() == offer.chest->promotedSkinsName.size();
      },
      120);
  EXPECT_EQ(offers[0]->ball->image, IconOf("Hat_Cap"));

  Profile().AddDiamonds(25, {});
  // 25 diamonds are too few for this chest, which leads to the offer of diamonds, but exactly
  // enough for the Basic one.
  game.Tap("Buy Rare");
  game.WaitForText("Earn Diamonds", 1);
  game.Tap("Buy Basic");
  game.Locate("OPEN");
  EXPECT_EQ(Profile().diamonds, 0);
  // The chest is already paid for, so the screen cannot be left before it is opened.
  EXPECT_FALSE(game.CanTap("Back"));
}

TEST_F(Economy, TheWardrobeListsWhatIsOwnedAndOnlyAnAdministratorSeesAll) {
  game.Tap("Skins");
  game.Locate("Skin_Default");
  EXPECT_FALSE(game.CanTap("Skin_Soccer") || game.CanTap("All items"));
  Profile().admin = true;
  game.Tap("All items");
  game.Tap("Skin_Gold");
  game.Tap("Hats");
  game.Tap("Hat_Cap");
  game.Step(2);
  game.Restart();  // With the wardrobe still open.
  game.Tap("Skins");
  // The choices made as administrator outlive the restart. Spawned objects carry "(Clone)" after
  // their name.
  EXPECT_TRUE(FindObject("Skin_Gold(Clone)") && FindObject("Hat_Cap(Clone)"));

  game.Tap("Hats");
  // The entry for wearing no hat. Choosing it must remove the saved key and leave the ball's skin
  // as it is.
  game.Tap("Hat_empty");
  game.Tap("shop");
  game.Tap("Home");
  EXPECT_FALSE(FindObject("Hat_Cap(Clone)") || ProfileSaveFile().Has(save_key::kHat));
  EXPECT_TRUE(FindObject("Skin_Gold(Clone)"));
}

}  // namespace
}  // namespace pg
