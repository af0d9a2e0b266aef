/*
 * Checks the service as the game runs it in its own process, on a SQLite file in a temporary
 * folder. Devices reach it through an embedded transport, and one test wraps that transport to
 * lose chosen requests. Covered are database files of other versions or with damage, timeouts of
 * lost requests, and mistakes in the content files.
 */
#include <gtest/gtest.h>

#include "backend/service/live_data.h"
#include "backend/service/service.h"
#include "backend/test_device.h"
#include "base/data_node.h"
#include "support/faulty_transport.h"

namespace pg::backend {
namespace {

class BackendEmbedded : public testing::Test {
 protected:
  // Makes a new service on the same folder at each call, so a later connection finds the database
  // that an earlier one left.
  std::unique_ptr<Transport> Connect() {
    return MakeEmbeddedTransport(std::make_shared<Service>(EmbeddedServiceOptions(folder.Path(), false), clock));
  }

  TemporaryFolder folder;
  ManualClock clock;
};

TEST_F(BackendEmbedded, ADatabaseThatCannotBeUsedFailsTheCheckAndStaysAsItIs) {
  const auto file = folder.Path() / kSqliteFileName;
  OpenSqliteStore(file);
  std::string newer = *ReadFile(file);
  // SQLite keeps the user version in bytes 60 to 63 of the file, highest byte first, so a small
  // version number is changed by the last byte alone.
  constexpr std::size_t kLastByteOfVersion = 63;
  newer[kLastByteOfVersion] = kSchemaVersion + 1;

  // Only a damaged file is named, for the player to find.
  for (const auto& [contents, code] :
       {std::pair{newer, ErrorCode::unusable}, {std::string(5000, 'x'), ErrorCode::damaged}}) {
    WriteTestFile(file, contents);
    {
      TestDevice device(Connect());
      const Task<> check = device.client.CheckDependencies();
      EXPECT_EQ(device.Try(check), code);
      EXPECT_EQ(check.Fault().file, code == ErrorCode::damaged ? file.string() : "");
      // The failed check is not the end of it: a request sent afterwards gets the same error and
      // does not start a fresh database.
      EXPECT_EQ(device.Try(device.client.SignInAsGuest()), code);
    }
    // Compared once the device is gone, so that a write made on closing would be noticed as well.
    EXPECT_TRUE(ReadFile(file) == contents);
  }
}

// Servers of before refuse a database whose version is above theirs, so none of them can use it once this one has.
TEST_F(BackendEmbedded, ADatabaseOfThePreviousVersionIsRaisedToThisOne) {
  const auto file = folder.Path() / kSqliteFileName;
  OpenSqliteStore(file);
  std::string previous = *ReadFile(file);
  constexpr std::size_t kLastByteOfVersion = 63;
  previous[kLastByteOfVersion] = kSchemaVersion - 1;
  WriteTestFile(file, previous);
  {
    TestDevice device(Connect());
    device.Await(device.client.SignInAsGuest());
  }
  EXPECT_EQ(ReadFile(file)->at(kLastByteOfVersion), kSchemaVersion);
}

TEST_F(BackendEmbedded, WhatGetsNoAnswerTimesOutAndAListenerTriesAgain) {
  auto network = std::make_unique<FaultyTransport>(Connect());
  // Two requests vanish without an answer: the first listen, and the get of "usernames". The get
  // of "SeasonRewards" gets through.
  network->Swallow(FaultyTransport::On(Operation::listen));
  network->Swallow(FaultyTransport::On(Operation::get, "usernames"));
  Client client(std::move(network), {.lockstep = true});
  int children = 0;
  const Subscription listener = client.Listen("SeasonRewards", {.added = [&](const ChildEvent&) { ++children; }});
  const auto lost = client.Get("usernames");
  const auto behind = client.Get("SeasonRewards");

  client.Pump(3600);  // A pause of the game is not the service's fault.
  EXPECT_FALSE(behind.IsCompleted());
  // The same client that sat through one step of 3600 seconds gives up after thirty steps of one
  // second, so a single long step does not count in full towards the timeout.
  for (int second = 0; second < 30; ++second) client.Pump(1);
  ASSERT_TRUE(lost.IsFaulted());
  EXPECT_EQ(lost.Fault().code, ErrorCode::timedOut);
  EXPECT_TRUE(behind.Succeeded());
  // Both children come from the listener's second attempt, and each is reported once.
  EXPECT_EQ(children, 2);
}

TEST_F(BackendEmbedded, LiveDataNamesItsMistakesAndKeepsTheExampleCodeFromServers) {
  const auto shipped = ContentFolder() / "backend";
  EXPECT_FALSE(LiveData::Load(shipped, true).bonusCodes.empty());
  EXPECT_TRUE(LiveData::Load(shipped, false).bonusCodes.empty());

  // The shipped folder is copied whole, so the misspelt "cions" is the one mistake that loading
  // can meet.
  std::filesystem::copy(shipped, folder.Path(), std::filesystem::copy_options::recursive);
  WriteTestFile(folder.Path() / "bonus_codes.json", R"({"codes": [{"code": "a", "gift": "cions 5"}]})");
  try {
    LiveData::Load(folder.Path(), true);
    ADD_FAILURE();
  } catch (const DataError& error) {
    // The message has to lead to the place: the file's name and the path of the value within it.
    EXPECT_NE(std::string(error.what()).find("bonus_codes.json: codes[0].gift"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace pg::backend
