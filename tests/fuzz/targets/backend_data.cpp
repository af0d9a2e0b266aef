/*
 * Feeds foreign bytes to the backend client's parsers and holds whatever they accept to its
 * promises. Entries builds a database node from lines and reads it in both orders, while Wire
 * decodes the bytes as a request and as a packet. Both can reach ReadRecord, Wire by way of a
 * listener for changed children.
 */
#include "backend/client/child_listener.h"
#include "backend/client/names.h"
#include "backend/client/records.h"
#include "backend/websocket/wire.h"
#include "base/text.h"
#include "fuzz/targets/targets.h"

namespace pg::fuzz {
namespace {

using namespace backend;

void ReadRecord(const Snapshot& node) {
  if (const auto match = MatchEntry::Parse(node.Text())) {
    Promise(IsValidKey(match->map), "a map can become a path");
    // Compares optionals, so written text that no longer parses breaks the promise too.
    Promise(MatchEntry::Parse(match->ToText()) == match, "a match entry is written as it is read");
  }
  if (const auto entry = InboxEntry::Parse(node.Key(), node.Text())) {
    Promise(entry->id.empty() || IsValidKey(entry->id), "a sender can become a path");
    Promise(entry->reward.skin.empty() || IsValidKey(entry->reward.skin), "an item can become a path");
  }
}

void ReadNode(const Snapshot& node) {
  for (const Snapshot& child : node.Children()) ReadRecord(child);
  for (const BoardRow& row : ParseHighscoreBoard(node)) {
    Promise(IsValidKey(row.name) && IsValidText(FoldCase(row.name)), "a name can become a path");
  }
  for (const SeasonRewardRow& row : ParseSeasonRewardTable(node)) {
    Promise(row.firstPlace >= 1 && row.firstPlace <= row.lastPlace, "places are in order");
  }
}

}  // namespace

// One "path=value" to a line.
void Entries(std::string_view bytes) {
  std::vector<Entry> entries;
  for (const std::string& line : Split(bytes, '\n')) {
    const auto fields = Split(line, '=');
    // Needs exactly one equals sign: "a=b=c" gives three fields and is dropped.
    if (fields.size() != 2 || !IsValidPath(fields[0])) continue;
    const auto number = ParseInt64(fields[1]);
    // "a=7" stores a number and "a=7x" a text, so parsers meet both kinds of value.
    entries.push_back({fields[0], number ? Value(*number) : Value(fields[1])});
  }
  for (const Order order : {Order::byKey, Order::byValue}) ReadNode(Snapshot("node", entries, order));
}

// One message, as the server and as the game receive it.
void Wire(std::string_view bytes) {
  if (const auto request = wire::DecodeRequest(bytes)) {
    CheckForm(*request);
    const std::string sent = wire::Encode(*request);
    // Compares the encoded texts, not the requests. An encoding that cannot be decoded again makes
    // value() throw, which also counts as a failure.
    Promise(wire::Encode(wire::DecodeRequest(sent).value()) == sent, "a request arrives as it was sent");
  }
  if (const auto packet = wire::DecodePacket(bytes)) {
    const std::string sent = wire::Encode(*packet);
    Promise(wire::Encode(wire::DecodePacket(sent).value()) == sent, "a packet arrives as it was sent");
    if (packet->kind != Packet::Kind::children) return;

    const auto handlers = std::make_shared<ChildHandlers>();
    handlers->added = [](const ChildEvent& event) { ReadRecord(event.snapshot); };
    ChildListener("node", {}, handlers).Apply(*packet);
  }
}

}  // namespace pg::fuzz
