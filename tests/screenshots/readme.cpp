// The five screens of docs/screenshots.jpg:
//   montage build/screenshots/readme_*.png -tile x1 -geometry 378x672+5+0 -quality 85 docs/screenshots.jpg

#include <gtest/gtest.h>

#include "engine/core/save_store.h"
#include "game/profile/save_keys.h"
#include "support/economy.h"
#include "support/golfer.h"
#include "support/par_golfer.h"
#include "support/race.h"
#include "support/sign_in.h"

namespace pg {
namespace {

class ReadmePictures : public testing::Test {
 protected:
  // The outfit goes straight into the save file instead of through the wardrobe. It is written
  // before the registration, so that the player is already dressed when the menu appears.
  void SignInWearing(const std::string& skin, const std::string& hat) {
    game.Game();
    ProfileSaveFile().Save(save_key::kSkin, skin);
    ProfileSaveFile().Save(save_key::kHat, hat);
    RegisterByEmail(game, "Robin");
  }

  // Holes are counted from 1.
  void GoToTee(const std::string& course, int hole) {
    StartCourse(game, course);
    // The holes before the wanted one are really played: for hole 3 the loop runs for 1 and 2, and
    // for hole 1 not at all. CONTINUE leaves each result for the next tee.
    for (int played = 1; played < hole; ++played) {
      PlayHoleWell(game, course);
      game.Tap("CONTINUE");
    }
    WaitForBall(game);
    game.Run(1);
  }

  GameHarness game;
};

TEST_F(ReadmePictures, Menu) {
  SignInWearing("Skin_Default", "Hat_TopHat");
  Profile().currentXP = 933;
  // The XP was set directly, so what is worked out from it has to be brought up to date before the
  // menu is pictured.
  Profile().CalculateLevelXP();
  Profile().coins = 1240;
  for (const char* chest : {"Basic", "Rare", "VIP"}) Profile().AddChest(ChestNamed(chest));
  game.Run(6);
  game.Picture("readme_1_menu");
}

TEST_F(ReadmePictures, Woods) {
  SignInWearing("Skin_Default", "Hat_Propeller");
  GoToTee("FriendlyForest", 3);
  game.Picture("readme_2_woods");
}

TEST_F(ReadmePictures, Snow) {
  SignInWearing("Skin_Beach", "Hat_Beanie");
  GoToTee("FrostPeaks", 4);
  game.Tap("Button Shoot");
  game.TouchDown({270, 600});
  // The finger is never lifted in this test, so the picture shows the swing held drawn by 100
  // units.
  game.TouchMove({270, 500});
  game.Run(0.5f);
  game.Picture("readme_3_snow");
}

TEST_F(ReadmePictures, Foundry) {
  SignInWearing("Skin_Default", "Hat_Viking");
  GoToTee("EmberWorks", 5);
  game.Picture("readme_4_foundry");
}

TEST_F(ReadmePictures, Race) {
  SignInWearing("Skin_Default", "Hat_Pirate");
  OpenRace(game);
  game.Tap("RACE FOR FREE");
  // A fixed time instead of WaitForTheStart, which would return when the countdown is already
  // over.
  game.Run(6.7f);  // The countdown, over the whole field.
  game.Picture("readme_5_race");
}

}  // namespace
}  // namespace pg
