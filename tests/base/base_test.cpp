/*
 * Checks how mistakes in JSON are reported, who gets a lock file, which unfinished writes are
 * swept away, and how numbers are read and printed. The file tests work on the real file system
 * inside a temporary folder. A folder standing where the lock file should be makes a lock that
 * cannot be had: TryTake still gives a value then, but its holder does not count as the only one.
 */
#include <gtest/gtest.h>

#include "base/data_node.h"
#include "base/files.h"
#include "base/text.h"

namespace pg {
namespace {

// Parsing happens inside the try, so broken text and wrong content both come back as the message,
// and an empty string means that nothing was thrown. AllowOnly runs before the read, which is why
// a misspelt key is reported by name and not as a missing par.
std::string MistakeIn(std::string_view text) {
  try {
    for (const DataNode& hole : DataNode::Parse(text, "forest.json")["holes"].Items()) {
      hole.AllowOnly({"par"});
      hole["par"].Int();
    }
  } catch (const DataError& error) {
    return error.what();
  }
  return "";
}

TEST(DataNode, AMistakeNamesItsFileAndPlace) {
  EXPECT_EQ(MistakeIn(R"({"holes": [{"par": 2}]})"), "");
  EXPECT_EQ(MistakeIn(R"({"holes": [{"par": 2}, {}]})"), "forest.json: holes[1].par is missing");
  EXPECT_EQ(MistakeIn(R"({"holes": [{"par": "2"}]})"), "forest.json: holes[0].par must be a whole number");
  EXPECT_EQ(MistakeIn(R"({"holes": [{"pra": 2}]})"), "forest.json: holes[0].pra is not one of: par");
  EXPECT_EQ(MistakeIn("{\n\"holes\": [\n,]}"), "forest.json: line 3: not valid JSON");
}

TEST(FolderLock, IsFreedWithItsHolderAndKeepsNobodyOutWhereItCannotBeHad) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "running.lock";
  std::optional<FolderLock> held = FolderLock::TryTake(file);
  ASSERT_TRUE(held);
  EXPECT_FALSE(FolderLock::TryTake(file));
  held.reset();
  EXPECT_TRUE(FolderLock::TryTake(file));

  std::filesystem::create_directory(folder.Path() / "folder.lock");
  const auto taken = FolderLock::TryTake(folder.Path() / "folder.lock");
  // The first lock is still held here, so a second success shows that such a lock keeps nobody
  // out.
  EXPECT_TRUE(taken && FolderLock::TryTake(folder.Path() / "folder.lock"));
}

// A write that has just begun may be another program's, unless the lock keeps all others out.
TEST(FolderLock, ItsHolderSweepsEveryUnfinishedWriteAndOthersOnlyThoseOfADayAgo) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const auto leaveUnfinished = [&](const char* name, std::chrono::hours age) {
    const fs::path path = folder.Path() / "Own" / name;
    // Nothing creates the folder Own beforehand, so the write has to. A false result means
    // success, and the next line needs the file to exist.
    EXPECT_FALSE(WriteFileAtomically(path, "half"));
    fs::last_write_time(path, fs::last_write_time(path) - age);
    return path;
  };
  const fs::path fresh = leaveUnfinished("a.1f.unfinished", std::chrono::hours(0));
  const fs::path old = leaveUnfinished("b.2e.unfinished", std::chrono::hours(25));
  const fs::path finished = leaveUnfinished("c.json", std::chrono::hours(25));

  fs::create_directory(folder.Path() / "blocked.lock");
  // The lock is a temporary that lives to the end of the statement, so it is held during the whole
  // sweep.
  RemoveUnfinishedWrites(folder.Path(), *FolderLock::TryTake(folder.Path() / "blocked.lock"));
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_FALSE(fs::exists(old));

  RemoveUnfinishedWrites(folder.Path(), *FolderLock::TryTake(folder.Path() / "running.lock"));
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_TRUE(fs::exists(finished));
}

TEST(Text, NumbersReadAndPrintAsPlayersExpect) {
  for (const char* text : {"", "12x", " 1", "1.0", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_FALSE(ParseDouble("nan"));
  EXPECT_EQ(WithThousands(-123456), "-123,456");
  EXPECT_EQ(WithThousands(1000000), "1,000,000");
  std::string ordinals;
  // 11, 13 and 112 take "th" although they end in 1, 3 and 2.
  for (int place : {1, 2, 3, 4, 11, 13, 21, 22, 112}) ordinals += Ordinal(place) + " ";
  EXPECT_EQ(ordinals, "1st 2nd 3rd 4th 11th 13th 21st 22nd 112th ");
}

}  // namespace
}  // namespace pg
