/*
 * Exercises the save store against real files: round trips, malformed and damaged input, a failing
 * disk, a killed process and concurrent writers. The fixture's store works in a temporary folder,
 * and opening a second store on that folder stands for a restart, since it can know only what
 * reached the disk. Comparing the two separates values held in memory from values written.
 */
#include "engine/core/save_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "base/files.h"
#include "base/gzip.h"

namespace pg {
namespace {

class SaveStoreTest : public testing::Test {
 protected:
  void Overwrite(const char* name, const std::string& bytes) const { std::ofstream(folder.Path() / name) << bytes; }
  // Yields -1 when nothing was saved. Opening the store also performs its recovery of a damaged
  // profile.
  int CoinsAfterRestart() const { return SaveStore(folder.Path()).Profile().Load("coins", -1); }

  TemporaryFolder folder;
  SaveStore store{folder.Path()};
};

TEST_F(SaveStoreTest, EveryTypeSurvivesACompressedCopy) {
  SaveDocument all;
  all.Save("flag", true);
  all.Save("kind", Compression::gzip);
  all.Save("seconds", 0.1f);
  all.Save("name", "Zoë");
  // The odd 123 milliseconds would be lost by a format that keeps whole seconds.
  all.Save("times", std::vector{FromUnixMilliseconds(1'900'000'000'123)});
  all.Save("wins", std::vector{true, false});
  all.Save("none", std::vector<int>());
  all.Save("track", Curve{{{0, 1.5f}, {0.1f, -2, 1, 2}}});
  all.Save("messages", std::vector<SaveRecord>{{{"from", "Ann"}}});
  ASSERT_TRUE(store.File("Own/a", Compression::gzip).Edit([&](SaveDocument& document) { document = all; }));
  ASSERT_TRUE(store.CopyFile("Own/a", "Up/load/b"));

  const SaveFile copy = store.File("Up/load/b", Compression::gzip);
  EXPECT_TRUE(copy.Read() == all);
  EXPECT_EQ(copy.Load<std::string>("name"), "Zoë");
  // Asking for another type than the stored one gives the fallback instead of a conversion.
  EXPECT_EQ(copy.Load("name", 15), 15);
  EXPECT_EQ(store.FileNames("Up/load"), std::vector<std::string>{"b"});
  // A path that leads out of the store's folder is refused.
  EXPECT_FALSE(store.CopyFile("Own/a", "../outside"));
}

TEST_F(SaveStoreTest, MalformedDocumentsAreRefused) {
  const auto with = [](const std::string& value) { return R"({"version":1,"values":{"k":)" + value + "}}"; };
  // Shows that the wrapper itself is accepted, so the refusals below come from the values put into
  // it.
  ASSERT_TRUE(DecodeSave(with(R"({"int":1})"), Compression::none));
  for (const std::string& text :
       {std::string("[]"), std::string(R"({"version":2,"values":{}})"), with(R"({"int":1.5})"),
        with(R"({"int":4294967297})"), with(R"({"float":1e60})"), with(R"({"time":9223372036854775807})"),
        with(R"({"curve":[[1,0],[0,0]]})"), with(R"({"texts":[1]})"), with(R"({"blob":1})"),
        with(std::string(100'000, '[')), with(R"({"text":")" + std::string(kMaxSaveBytes, 'x') + "\"}")}) {
    EXPECT_FALSE(DecodeSave(Gzip(text), Compression::gzip)) << text.substr(0, 80);
  }
}

TEST_F(SaveStoreTest, DamagedFilesAreSetAsideAndTheProfileComesBack) {
  store.Profile().Save("coins", 120);
  // Stands for a write that broke off. The value must come from another copy, and the broken bytes
  // are kept under a new name.
  Overwrite("profile.json", "{\"vers");
  EXPECT_EQ(CoinsAfterRestart(), 120);
  EXPECT_EQ(ReadFile(folder.Path() / "profile.damaged-1.json"), "{\"vers");

  Overwrite("ghost", "not gzip");
  EXPECT_FALSE(store.File("ghost", Compression::gzip).Has("key"));
  EXPECT_EQ(ReadFile(folder.Path() / "Damaged/ghost"), "not gzip");
}

TEST_F(SaveStoreTest, AFullDiskIsReportedAndLeavesTheOldProfile) {
  store.Profile().Save("coins", 1);
  const auto saveOnFullDisk = [&] {
    // Going over the file size limit raises a signal that ends the process by default. Ignored, it
    // lets the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit tenBytes{10, 10};
    setrlimit(RLIMIT_FSIZE, &tenBytes);
    // Leaves without running destructors, so the child does not clean up the folder it shares with
    // the test.
    _exit(!store.Profile().Save("coins", 2) && store.TakeWriteFailure() ? 0 : 1);
  };
  // Runs the lambda in a child process, so the limit and the ignored signal do not stay with the
  // other tests.
  EXPECT_EXIT(saveOnFullDisk(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(CoinsAfterRestart(), 1);
}

TEST_F(SaveStoreTest, AKillDuringASaveLeavesTheOldOrTheNewValue) {
  for (int round = 0; round < 25; ++round) {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = fork();
    // Only the child enters this endless loop; it reports a number once the save has returned. The
    // parent kills it at some point within a save.
    for (int coins = 0; child == 0; ++coins) {
      if (!store.Profile().Save("coins", coins) || write(saved[1], &coins, sizeof coins) < 0) _exit(1);
    }
    // The parent must give up its writing end, or the reads below would never see the end of the
    // pipe after the child's death.
    close(saved[1]);
    int acknowledged = 0;
    ASSERT_GT(read(saved[0], &acknowledged, sizeof acknowledged), 0);
    usleep(round * 97);  // Only spreads the kills over the steps of a save.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Drains the pipe to find the last number the child reported.
    while (read(saved[0], &acknowledged, sizeof acknowledged) > 0) {
    }
    close(saved[0]);

    const int found = CoinsAfterRestart();
    // One more than reported is right too: the kill may come after the save took hold but before
    // its number was sent.
    EXPECT_TRUE(found == acknowledged || found == acknowledged + 1) << found << " after " << acknowledged;
    EXPECT_FALSE(store.FileExists("profile.damaged-1.json"));
  }
}

TEST_F(SaveStoreTest, TheChangesOfOneActionAreOneWrite) {
  const SaveFile profile = store.Profile();
  profile.Save("coins", 3000);
  std::vector<std::string> afterWrite;
  {
    // While a change is open, saves are readable through this store but stay off the disk. Closing
    // the inner change writes nothing; the end of the outer one writes everything together and
    // then runs the waiting callbacks.
    const ProfileChange purchase(store);
    profile.Save("coins", 2750);
    {
      const ProfileChange inner(store);
      profile.Save("items", std::vector<std::string>{"Hat_Cap"});
    }
    store.AfterProfileWrite([&] { afterWrite.push_back(std::to_string(CoinsAfterRestart())); });
    EXPECT_EQ(profile.Load("coins", 0), 2750) << "read at once";
    EXPECT_EQ(CoinsAfterRestart(), 3000) << "written with the rest";
    EXPECT_TRUE(afterWrite.empty());
    EXPECT_TRUE(store.HoldsProfileWrites());
  }
  EXPECT_FALSE(store.HoldsProfileWrites());
  // The callback read the disk itself, so this shows that it ran after the write.
  EXPECT_EQ(afterWrite, std::vector<std::string>{"2750"});
  EXPECT_EQ(SaveStore(folder.Path()).Profile().Load<std::vector<std::string>>("items").size(), 1u);
  store.AfterProfileWrite([&] { afterWrite.emplace_back("at once"); });
  EXPECT_EQ(afterWrite.back(), "at once");
}

TEST_F(SaveStoreTest, TwoThreadsWriteTwoFiles) {
  const auto count = [](SaveFile file) {
    // Loading and saving are two separate steps, so the count is exact only because a file has a
    // single thread adding to it.
    for (int i = 0; i < 20; ++i) file.Save("coins", file.Load("coins", 0) + 1);
  };
  std::thread other(count, store.File("ghost", Compression::gzip));
  count(store.Profile());
  other.join();
  EXPECT_EQ(store.File("ghost", Compression::gzip).Load("coins", 0), 20);
  EXPECT_EQ(CoinsAfterRestart(), 20);
}

TEST_F(SaveStoreTest, WritersOfOneFileNeverShareAnUnfinishedOne) {
  const auto save = [&](int writer, int& failures) {
    // A store for each writer, so the two have no lock or state in memory in common and meet only
    // in the folder.
    SaveStore own(folder.Path());
    for (int i = 0; i < 300; ++i) failures += !own.Profile().Save("coins", writer * 1000 + i);
  };
  int failures[2] = {};
  std::thread other(save, 1, std::ref(failures[1]));
  save(2, failures[0]);
  other.join();
  EXPECT_EQ(failures[0] + failures[1], 0);
  // The last values are 1 * 1000 + 299 and 2 * 1000 + 299; either writer may finish last.
  EXPECT_TRUE(CoinsAfterRestart() == 1299 || CoinsAfterRestart() == 2299);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2) << "no unfinished file is left";
}

}  // namespace
}  // namespace pg
