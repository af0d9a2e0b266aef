/*
 * Checks that a game killed after any save of an action comes back with what the player held
 * before it or after it, and that the account comes to agree. Holdings are gathered from the
 * profile and from the backend in one form, so they can be compared and printed. The action runs
 * once while the saves of the data folder are copied; then the game starts from each copy in turn,
 * on a backend put back to its state after the action. That needs the game and the service stopped
 * before the database is copied.
 */
#include "support/kill_restarts.h"

#include <fmt/format.h>

#include <map>

#include "backend/client/paths.h"
#include "backend/service/service.h"
#include "backend/service/store.h"
#include "base/text.h"
#include "engine/core/save_store.h"
#include "engine/core/time.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/save_keys.h"
#include "support/backend_admin.h"
#include "support/economy.h"
#include "support/faulty_transport.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {

namespace fs = std::filesystem;
namespace paths = backend::paths;

std::string Describe(const Holdings& holdings) {
  return fmt::format(
      "{} coins, {} diamonds, {} xp, items {}, hat {}, levels {}, chests {}, granted {}, {} free rewards claimed, "
      "free race {}, level bests {}",
      holdings.coins, holdings.diamonds, holdings.xp, Join(holdings.items, " "), holdings.hat,
      Join(holdings.levels, " "), Join(holdings.chests, " "), Join(holdings.granted, " "), holdings.freeRewardsClaimed,
      holdings.freeRaceTaken ? "taken" : "open", Join(holdings.levelBests, ", "));
}

Holdings InProfile(GameHarness& game) {
  game.Game();
  const BigManager& profile = Profile();
  // Filled by position, so the values must follow the field order of Holdings, as in OnAccount and
  // AccountPart.
  Holdings holdings{profile.coins,
                    profile.diamonds,
                    profile.currentXP,
                    profile.unlockedSkins,
                    ProfileSaveFile().Load<std::string>(save_key::kHat),
                    profile.unlockedCampaignLevels};
  // Lists are compared element by element, so levels and items are sorted here and in OnAccount;
  // the order in which they were gained does not count.
  std::ranges::sort(holdings.levels);
  for (int slot = 0; slot < std::ssize(profile.myChests); ++slot) {
    // Chests stay in slot order, and the one being opened gets a star, as in "Basic*". Starting to
    // unlock a chest thus already makes the holdings differ.
    holdings.chests.push_back(profile.myChests[slot]->name + (slot == profile.OpeningChestSlot() ? "*" : ""));
  }
  std::ranges::sort(holdings.items);
  if (const auto first = ProfileSaveFile().Find<std::string>(save_key::kFreeChest)) holdings.granted.push_back(*first);
  for (const std::string& further : ProfileSaveFile().Load<std::vector<std::string>>(save_key::kFurtherFreeChests)) {
    holdings.granted.push_back(further);
  }
  holdings.freeRewardsClaimed = profile.freeStuffLevel;
  holdings.freeRaceTaken = profile.freeGameAvailable > Now();
  for (const std::string& level : holdings.levels) {
    const std::optional<int> points = GhostFile(ghost_path::Own(level)).Read().Find<int>(ghost_key::kPoints);
    if (points) holdings.levelBests.push_back(fmt::format("{} {}", level, *points));
  }
  return holdings;
}

// A number missing on the account counts as 0. Chests, grants, free rewards and level bests are
// not filled in, so compare the result with an AccountPart, not with a whole profile.
Holdings OnAccount(GameHarness& game, const std::string& id) {
  const backend::BackendAdmin admin(game.Shared()->service);
  Holdings holdings{admin.Read(paths::UserCoins(id)).Int().value_or(0),
                    admin.Read(paths::UserDiamonds(id)).Int().value_or(0),
                    admin.Read(paths::UserXp(id)).Int().value_or(0)};
  const backend::Snapshot items = admin.Read(paths::User(id) + "/unlockedSkins");
  for (const backend::Snapshot& item : items.Children()) holdings.items.push_back(item.Key());
  std::ranges::sort(holdings.items);
  holdings.hat = admin.Read(paths::WornSkin(id, "Hat")).Text();
  const backend::Snapshot levels = admin.Read(paths::User(id) + "/unlockedCampaignLevels");
  for (const backend::Snapshot& level : levels.Children()) holdings.levels.push_back(level.Key());
  std::ranges::sort(holdings.levels);
  return holdings;
}

Holdings AccountPart(Holdings holdings) {
  return {holdings.coins, holdings.diamonds, holdings.xp, holdings.items, holdings.hat, holdings.levels};
}

namespace {

void CopyDatabase(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::directory_iterator(from)) {
    // Matches by prefix because SQLite may keep further files beside the database, such as its
    // write-ahead log, whose contents belong to it.
    if (entry.path().filename().string().starts_with(backend::kSqliteFileName)) {
      fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
  }
}

// Where the service of each backend keeps its files, by the folder of its surroundings, once a restart has moved it.
std::map<fs::path, fs::path>& BackendFolders() {
  // Lives as long as the process, so a second BackendAtRest in the same test copies from the
  // folder last restored and not from the original one, which is out of date by then.
  static std::map<fs::path, fs::path> folders;
  return folders;
}

}  // namespace

BackendAtRest::BackendAtRest(GameHarness& game) : shared(*game.Shared()) {
  // The game goes first, because its transport was made from the service that is let go next.
  game.Kill();
  shared.service.reset();  // Writes all it has.
  const auto moved = BackendFolders().find(shared.folder.Path());
  CopyDatabase(moved == BackendFolders().end() ? shared.folder.Path() : moved->second, kept.Path());
  Restore();
}

// Here `kept` is the copy of a data folder and hides the member of that name, which holds the
// database. The game is killed before its folder is replaced; the wait for the scene then starts
// it again.
void BackendAtRest::StartFrom(GameHarness& game, const fs::path& kept) {
  game.Kill();
  Restore();
  ReplaceFolder(game.DataFolder(), kept);
  game.WaitForScene("MainMenu");
}

void BackendAtRest::Restore() {
  static int restored = 0;
  // Each restoration gets a fresh folder. The old service is released only when the new one has
  // been built, so for a moment both exist and must not share files.
  const fs::path folder = shared.folder.Path() / fmt::format("backend-{}", ++restored);
  fs::create_directories(folder);
  BackendFolders()[shared.folder.Path()] = folder;
  CopyDatabase(kept.Path(), folder);
  shared.service = std::make_shared<backend::Service>(backend::EmbeddedServiceOptions(folder, false), shared.clock);
}

void JourneyKills::SetUp() {
  id = RegisterByEmail(game, "Ann");
  GiveCoins(game, 3000);
  Profile().AddChest(ChestNamed("Basic"));
  Profile().AddChest(ChestNamed("Basic"));
  game.Tap("Chest Slot 1");
  game.Tap("Start unlocking");
  game.Tap("Back");
  game.WaitFor("the account", [&] { return OnAccount(game, id) == AccountPart(InProfile(game)); });
}

void JourneyKills::ExpectEveryKillToLeaveBeforeOrAfter(const std::function<void()>& action, During during) {
  using backend::Operation;
  // Starts from a profile and an account that agree, so that a later difference comes from the
  // action.
  game.WaitFor(
      "the account", [&] { return OnAccount(game, id) == AccountPart(InProfile(game)); }, 40);
  if (during == During::kOffline) game.online = false;
  for (const Operation write :
       {Operation::set, Operation::remove, Operation::putFile, Operation::deleteFile, Operation::call}) {
    if (during == During::kWritesFail) game.Network().Fail(backend::FaultyTransport::On(write), -1);
  }
  game.Run(1);
  const Holdings before = InProfile(game);
  ProfileSaves watch(game.DataFolder());
  // Lets the action call Done, which needs this pointer; it is cleared again before `watch` goes
  // out of scope.
  saves = &watch;
  doneFrom.reset();
  action();
  // Stops the watch before the game quits, so that saves made while quitting do not count as part
  // of the action.
  watch.Pause(true);
  saves = nullptr;
  const Holdings after = InProfile(game);
  // An action that changes nothing would make before and after the same, and the checks below
  // would prove nothing.
  ASSERT_NE(before, after);
  game.Quit();
  ASSERT_FALSE(watch.Copies().empty());
  BackendAtRest backend(game);

  // Needed after an offline action, or the account could not catch up. Failing writes need no
  // undoing, since each start makes a new transport.
  game.online = true;
  for (size_t save = 0; save < watch.Copies().size(); ++save) {
    SCOPED_TRACE(fmt::format("killed after save {} of {}{}", save + 1, watch.Copies().size(),
                             doneFrom && save >= *doneFrom ? ", once the action was done" : ""));
    backend.StartFrom(game, watch.Copies()[save]);
    CollectLevelUps();
    const Holdings found = InProfile(game);
    EXPECT_TRUE(found == before || found == after)
        << "found " << Describe(found) << "\nbefore " << Describe(before) << "\nafter " << Describe(after);
    // The last copy must hold the result even if Done was not called. With five copies and
    // `doneFrom` at 3, saves 4 and 5 must show the state after the action, while the first three
    // may show either.
    const bool done = save + 1 == watch.Copies().size() || (doneFrom && save >= *doneFrom);
    if (done) {
      EXPECT_EQ(Describe(found), Describe(after)) << "after the action was done";
    }
    // The result of the wait is not used: if time runs out, the comparison below fails and prints
    // both sides.
    game.RunUntil([&] { return OnAccount(game, id) == AccountPart(found); }, 40);
    EXPECT_EQ(Describe(OnAccount(game, id)), Describe(AccountPart(found))) << "on the account";
    if (alsoAfterEachStart) alsoAfterEachStart(done);
  }
}

void JourneyKills::Done() {
  ASSERT_TRUE(saves);
  // The number of copies so far is the index of the next one, so the save reported below is the
  // first that must show the finished action. Later calls do not move the mark.
  if (!doneFrom) doneFrom = saves->Copies().size();
  saves->Saved();
}

void JourneyKills::CollectLevelUps() {
  game.Run(2);
  // Loops because another reward may come up after one is collected; the two seconds give it time
  // to appear.
  while (game.CanTap("COLLECT")) {
    game.Tap("COLLECT");
    game.Run(2);
  }
}

}  // namespace pg
