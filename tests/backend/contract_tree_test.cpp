/*
 * Checks the tree of values, the listeners on it, the files and the wire in the ways that a client
 * relies on: order, shape, freshness, limits and refusals. Most tests go through a device's
 * client, and use Admin for changes or checks that bypass it. Where the client would get in the
 * way, requests go straight to a transport, or as hand-edited text to a raw socket. Several tests
 * send requests without waiting in between, since the order of what is under way is the point.
 */
#include "backend/contract_fixture.h"
#include "backend/raw_socket.h"
#include "backend/websocket/wire.h"

namespace pg::backend {
namespace {

using enum ErrorCode;

TEST_P(BackendContract, TasksFinishInOrderAndNeverInline) {
  TestDevice& device = NewPlayer("Ann");
  Client& client = device.client;
  std::string order;
  // Takes each task as soon as it is made and requires it to be unfinished, even one refused on
  // the device itself. The mark is added when the task ends, so `order` shows the sequence of the
  // endings.
  const auto note = [&](char mark, const auto& task) {
    EXPECT_FALSE(task.IsCompleted());
    task.Then([&order, mark](const auto&) { order += mark; });
    return task;
  };
  note('a', client.Link(EmailCredential{"ann@example.org", "secret1"}));  // Slow: it is hashed aside.
  const auto refusedHere = note('b', client.Get("not//a path"));
  note('c', client.Set(paths::UserCoins(device.Id()), 5));
  const auto unreadable = note('d', client.PutFile("Matches/a/b", folder.Path() / "absent"));
  // Awaiting the last task is enough: by then the slow link, the refused path and the absent file
  // must have reported too, each in its turn. The read also sees the 5 that was sent before it and
  // not awaited.
  EXPECT_EQ(device.Await(note('e', client.Get(paths::UserCoins(device.Id())))).Text(), "5");
  EXPECT_EQ(order, "abcde");
  EXPECT_EQ(device.Try(refusedHere), malformed);
  EXPECT_EQ(device.Try(unreadable), localFile);

  device.online = false;
  EXPECT_FALSE(client.IsReachable());
  EXPECT_EQ(device.Try(note('f', client.Set(paths::UserCoins(device.Id()), 6))), offline);
  // The check of dependencies does not need the connection.
  EXPECT_EQ(device.Try(client.CheckDependencies()), kSuccess);
  // The write made offline failed for good; the stored value is still 5.
  EXPECT_EQ(Admin().Read(paths::UserCoins(device.Id())).Int(), 5);
}

TEST_P(BackendContract, TheTreeKeepsItsShapeAndOrder) {
  TestDevice& device = NewPlayer("Ann");
  const std::string node = paths::User(device.Id()) + "/node";
  // The values mix numbers, digits as text, an empty text, a number beyond 32 bits and a text with
  // a zero byte inside.
  for (const auto& [key, value] : std::vector<Entry>{
           {"b", 10}, {"10", "9"}, {"a", 10}, {"9", ""}, {"B", -9'000'000'000'000}, {"Zoë", std::string("a\0b", 3)}}) {
    device.Set(node + '/' + key, value);
  }
  device.Set(node + "0", 1);  // A neighbour that begins alike.
  const Snapshot byKey = device.Get(node);
  // Keys that are numbers come first, by size, so "9" stands before "10". The others follow by
  // their bytes, capitals before small letters.
  EXPECT_EQ(KeysOf(byKey), (Texts{"9", "10", "B", "Zoë", "a", "b"}));
  // Numbers come before other texts, and the text "9" counts as the number 9: -9000000000000, 9,
  // 10, 10, then the empty text and "a\0b". Equal values keep the order of their keys, a before b.
  EXPECT_EQ(KeysOf(device.Get(node, Order::byValue)), (Texts{"B", "10", "a", "b", "9", "Zoë"}));
  EXPECT_EQ(byKey.Child("B").Text(), "-9000000000000");
  EXPECT_EQ(byKey.Child("Zoë").Text().size(), 3u);
  // An empty text is still a value, so its child exists.
  EXPECT_TRUE(byKey.HasChild("9"));
  // The fixture's file names 11-50 before 4-10; the table comes back by the first number of each
  // range.
  EXPECT_EQ(KeysOf(device.Get(paths::SeasonRewardTable())), (Texts{"1", "2-3", "4-10", "11-50"}));

  // A node is a value or a parent, never both, and goes with its last child.
  device.Set(node, 1);
  EXPECT_EQ(device.Get(paths::User(device.Id())).Child("node"), Snapshot("node", {{"", 1}}));
  device.Set(node + "/deep/leaf", 2);
  EXPECT_EQ(device.Get(node), Snapshot("node", {{"deep/leaf", 2}}));
  device.Await(device.client.Remove(node + "/deep/leaf"));
  // Removing what is already gone succeeds.
  device.Await(device.client.Remove(node + "/deep/leaf"));
  // With its only leaf gone, the node and the "deep" between them vanish as well, while the
  // neighbour "node0" stays.
  EXPECT_EQ(KeysOf(device.Get(paths::User(device.Id()))), (Texts{"node0", "username"}));
}

// Readers of a node are sent one shared copy of it until it changes; each read sent after a change sees it, from the
// node itself, from above and from below, also where the read and the change share a transaction.
TEST_P(BackendContract, EachReadSeesTheChangesBeforeIt) {
  TestDevice& device = NewPlayer("Ann");
  const std::string user = paths::User(device.Id()), node = user + "/node", leaf = node + "/b/c";
  // Each pair is a path to read and the way from there down to the leaf; it is empty for the leaf
  // itself.
  const std::vector<std::pair<std::string, std::string>> readers{{user, "node/b/c"}, {node, "b/c"}, {leaf, ""}};
  const auto readAll = [&] {
    std::vector<Task<Snapshot>> reads;
    for (const auto& [path, below] : readers) reads.push_back(device.client.Get(path));
    return reads;
  };
  device.Set(leaf, 1);
  // Nothing is awaited until all reads and changes are sent, so the service may take several of
  // them together. Each round of reads must still show the state at its place in the sequence: 1,
  // then 2 twice, then nothing.
  const auto first = readAll();
  device.client.Set(leaf, 2);
  // The second round repeats the first with no change between, where a shared copy may serve both.
  const auto changed = readAll(), again = readAll();
  device.client.Remove(node);
  const auto removed = readAll();
  for (std::size_t i = 0; i < readers.size(); ++i) {
    const auto leafOf = [&](const std::vector<Task<Snapshot>>& reads) {
      const Snapshot read = device.Await(reads[i]);
      return readers[i].second.empty() ? read : read.Child(readers[i].second);
    };
    EXPECT_EQ(leafOf(first).Text(), "1") << readers[i].first;
    EXPECT_EQ(leafOf(changed).Text(), "2") << readers[i].first;
    EXPECT_EQ(leafOf(again).Text(), "2") << readers[i].first;
    EXPECT_FALSE(leafOf(removed).Exists()) << readers[i].first;
  }
}

TEST_P(BackendContract, ListenersHearWhatExistsWhatChangesAndWhatTheyMissed) {
  TestDevice& ann = NewPlayer("Ann");
  const std::string node = paths::User(ann.Id()) + "/node";
  ann.Set(node + "/a", 1);
  ann.Set(node + "/b", 2);
  Subscription listener = ann.Listen(node);
  EXPECT_EQ(ann.Hear(1), (Texts{"+a=1", "+b=2"}));

  ann.client.Set(node + "/c", 3);
  // Repeating the same value is no change, so the four calls give three events.
  ann.client.Set(node + "/c", 3);
  ann.client.Set(node + "/c", 4);
  ann.Await(ann.client.Remove(node + "/c"));
  EXPECT_EQ(ann.Hear(0), (Texts{"+c=3", "~c=4", "-c=4"}));

  ann.online = false;
  // Changed behind the device's back while it is offline, to be learned once it is reachable
  // again.
  Admin().Remove(node + "/a");
  Admin().Set(node + "/d/deep", 5);
  ann.client.Pump(0);
  EXPECT_EQ(ann.heard, Texts{});
  ann.online = true;
  const Texts missed = ann.Hear(2);
  // Compared without regard to order, which is left open for missed changes. The new child d has
  // no value of its own, just a leaf below it, so its text is empty.
  EXPECT_EQ(std::multiset(missed.begin(), missed.end()), (std::multiset<std::string>{"-a=1", "+d="}));

  // Removing a node far above is heard as the loss of each child that the listener knew.
  Admin().Remove(paths::User(ann.Id()));
  EXPECT_EQ(ann.Hear(2), (Texts{"-b=2", "-d="}));
  listener.Cancel();
  ann.Set(node + "/e", 6);
  EXPECT_EQ(ann.heard, Texts{});

  TestDevice& ben = NewPlayer("Ben");
  // Ben may not read below Ann's user, so the listener reports an error instead of children.
  const Subscription spy = ben.Listen(node);
  EXPECT_EQ(ben.Hear(1), Texts{"error"});
}

TEST_P(BackendContract, FilesNestAndAFailedDownloadChangesNothing) {
  TestDevice& ann = NewPlayer("Ann");
  const auto local = folder.Path() / "local";
  // The folder "new" does not exist yet; the download has to make it.
  const auto target = folder.Path() / "new/target";
  const std::string map = paths::LastMatchGhostFile("QuickPlay", "FriendlyForest", ann.Id());
  const std::string hole = paths::HoleGhostFile("QuickPlay", "FriendlyForest", ann.Id(), 2);
  // Exactly the largest size allowed, in bytes that are not valid text and with a zero among them,
  // so that both limit and content are put to the test.
  std::string largest(kMaxFileBytes, '\xff');
  largest[5] = '\0';

  WriteTestFile(local, largest);
  ann.Await(ann.client.PutFile(hole, "file://" + local.string()));
  WriteTestFile(local, "whole map");
  ann.Await(ann.client.PutFile(map, local));
  ann.Await(ann.client.GetFile(map, target));
  EXPECT_EQ(ReadFile(target), "whole map");

  ann.Await(ann.client.DeleteFile(map));
  EXPECT_EQ(ann.Try(ann.client.GetFile(map, target)), notFound);
  // The failed download has neither emptied nor removed the earlier file.
  EXPECT_EQ(ReadFile(target), "whole map");
  ann.Await(ann.client.GetFile(hole, target));
  // Plain truth instead of EXPECT_EQ, which would print both files in full on a mismatch.
  EXPECT_TRUE(ReadFile(target) == largest);
}

TEST_P(BackendContract, TheServiceItselfRefusesBadRequests) {
  // Sent without the client, which refuses some of these itself, so that the service's own checks
  // answer. The two oversized requests are one byte over their limits.
  const std::vector<std::pair<Request, ErrorCode>> cases{
      {{.operation = Operation::get, .target = ""}, malformed},
      {{.operation = Operation::get, .target = "usernames/../users"}, malformed},
      {{.operation = Operation::get, .target = "usernames/a/b/c/d/e/f/g/h"}, malformed},
      {{.operation = Operation::get, .token = "ann-forged", .target = "users/ann"}, notSignedIn},
      {{.operation = Operation::set, .target = "a", .value = std::string(kMaxTextBytes + 1, 'x')}, tooLarge},
      {{.operation = Operation::putFile, .target = "a", .bytes = std::string(kMaxFileBytes + 1, 'x')}, tooLarge},
      {{.operation = Operation::listen, .target = "usernames", .value = "first"}, malformed},
      {{.operation = Operation::call, .target = "giveMeCoins"}, notFound},
      {{.operation = Operation::logEvent, .target = ""}, malformed},
  };
  const auto transport = Connect();
  for (const auto& [request, error] : cases) EXPECT_EQ(SendRaw(*transport, request), error) << request.target;

  // A device that has not signed in may listen to a few nodes, one that has to more.
  TestDevice& greedy = NewPlayer("Greedy");
  const std::string box = paths::User(greedy.Id()) + "/box";
  greedy.Set(box + "/a", 1);
  for (const auto& [device, path, allowed] :
       {std::tuple{&NewDevice(), paths::Usernames(), 8}, std::tuple{&greedy, box, 64}}) {
    std::vector<Subscription> listeners;
    // Asks for one listener more than allowed, so exactly one of 9, or of 65, must be refused.
    for (int i = 0; i <= allowed; ++i) listeners.push_back(device->Listen(path));
    // Each that is allowed hears the one child there is.
    EXPECT_EQ(std::ranges::count(device->Hear(allowed + 1), "error"), 1) << allowed;
  }
}

// One account listens to a bounded number of nodes on all of its devices together, and the devices of one address to
// a bounded number of those that anyone may read; a listener that goes makes room.
TEST_P(BackendContract, ListenersAreBoundedByAccountAndByAddress) {
  Restart([](ServiceOptions& options) {
    options.listenersPerAccount = 6;
    options.publicListenersPerAddress = 4;
  });
  const EmailCredential credential{"ann@example.org", "secret1"};
  TestDevice& ann = NewDevice();
  ann.Await(ann.client.CreateAccount(credential));
  TestDevice& annAgain = NewDevice();
  annAgain.Await(annAgain.client.SignIn(credential));
  const std::string box = paths::User(ann.Id()) + "/box";
  ann.Set(box + "/a", 1);
  ann.Set(paths::Username("Ann"), ann.Id());
  const std::string board = paths::AllMapsBoard();
  ann.Set(paths::BoardEntry(board, "Ann"), 1);
  TestDevice& ben = NewPlayer("Ben");
  TestDevice& stranger = NewDevice();

  // Kept apart so that the stranger's listeners can be dropped without the others.
  std::vector<Subscription> held, heldByStranger;
  // Each listener that is allowed hears the one child that its node has.
  const auto refusals = [](TestDevice& device, std::vector<Subscription>& into, const std::string& path, int count) {
    for (int i = 0; i < count; ++i) into.push_back(device.Listen(path));
    return std::ranges::count(device.Hear(count), "error");
  };
  // Ann's two devices ask for 4 and 3 on one account, 7 against a limit of 6, so one is refused.
  EXPECT_EQ(refusals(ann, held, box, 4), 0);
  EXPECT_EQ(refusals(annAgain, held, box, 3), 1);
  // The stranger's 3 and Ben's 2 make 5 against the address's limit of 4. Ben is signed in, yet
  // his listeners on a public node count with the stranger's.
  EXPECT_EQ(refusals(stranger, heldByStranger, board, 3), 0);
  EXPECT_EQ(refusals(ben, held, board, 2), 1);
  heldByStranger.clear();
  stranger.Get(paths::Usernames());  // Once this is answered, the listeners have gone.
  // Ben's one remaining listener and three new ones fill the 4 places exactly.
  EXPECT_EQ(refusals(ben, held, board, 3), 0);
}

TEST_P(BackendContract, NumbersBeyondSixtyFourBitsAreRefusedNotWrapped) {
  if (GetParam() == Deployment::Embedded) GTEST_SKIP() << "A request in the same process holds its numbers as such";
  const RawSocket raw(fmt::format("ws://127.0.0.1:{}", server->Port()));
  ASSERT_TRUE(raw.Upgrade());
  // Sends one message and takes the next as its reply, so nothing else may be under way on this
  // socket.
  const auto ask = [&](const std::string& message) {
    raw.SendMessage(message);
    return wire::DecodePacket(raw.ReceiveText()).value();
  };
  const Packet guest = ask(wire::Encode(Request{.id = 1, .operation = Operation::signInAsGuest}));
  const std::string coins = paths::UserCoins(guest.account.value().UserId);
  // A valid message whose number 12345 is replaced in the text, because a Request could not hold
  // the numbers below.
  const std::string set =
      wire::Encode(Request{.id = 2, .operation = Operation::set, .token = guest.text, .target = coins, .value = 12345});
  // The first three are 2^64 - 1, 2^63 and -2^63 - 1, the last two each one step outside the
  // signed range. "1e3" and "1.0" are whole in value but not written as integers, and are refused
  // too.
  for (const std::string number :
       {"18446744073709551615", "9223372036854775808", "-9223372036854775809", "1e3", "1.0"}) {
    std::string message = set;
    message.replace(message.find("12345"), 5, number);
    const Packet reply = ask(message);
    // Even a refusal carries the request's id, so that the sender can match it.
    EXPECT_EQ(reply.id, 2) << number;
    EXPECT_EQ(reply.error ? Outcome(reply.error->code) : kSuccess, malformed) << number;
  }
  // The unchanged message passes, so the refusals were due to the numbers alone.
  EXPECT_FALSE(ask(set).error);
  EXPECT_EQ(Admin().Read(coins).Int64(), 12345);
}

}  // namespace
}  // namespace pg::backend
