/*
 * Turns requests and packets into JSON text and back. Encoding writes each field by name, with raw
 * bytes in Base64. Decoding first limits the nesting, then parses and checks field by field;
 * whatever does not fit is thrown inside and comes out as an empty result, with a reason for
 * requests. A packet's id is encoded apart from the rest, so that one encoded body can be joined
 * to different ids.
 */
#include "backend/websocket/wire.h"

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "backend/client/crypto.h"
#include "backend/client/names.h"
#include "base/json_depth.h"

namespace pg::backend::wire {
namespace {

using nlohmann::json;

// The message, a list in it, and a pair in that list.
constexpr int kMaxDepth = 3;
// Counts parser events: keys, plain values, and both ends of objects and lists. A request's eight
// fields take 19 and each parameter 4, so 59 parameters make 255 and still fit.
constexpr std::size_t kMaxRequestNodes = 256;

struct Malformed {
  const char* reason;
};

void Expect(bool condition, const char* reason = "A field has the wrong type or value") {
  if (!condition) throw Malformed{reason};
}

// Replaces invalid UTF-8 instead of throwing, so such text does not come back as it was.
std::string Dump(const json& message) { return message.dump(-1, ' ', false, json::error_handler_t::replace); }

json ToJson(const Value& value) {
  return std::visit([](const auto& held) { return json(held); }, value);
}

json ToJson(const std::vector<Entry>& entries) {
  json list = json::array();
  for (const Entry& entry : entries) list.push_back(json::array({entry.path, ToJson(entry.value)}));
  return list;
}

// Beyond its range a number arrives unsigned or as a float, and would wrap or be cut if it were converted.
std::int64_t ReadNumber(const json& number) {
  static constexpr char kReason[] = "A number has to be whole and within 64 bits";
  Expect(number.is_number_integer(), kReason);
  // The parser makes non-negative numbers unsigned: 5 passes, while 9223372036854775808 is one too
  // large.
  Expect(!number.is_number_unsigned() || number.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max(),
         kReason);
  return number.get<std::int64_t>();
}

Value ReadValue(const json& value) { return value.is_string() ? Value(value.get<std::string>()) : ReadNumber(value); }

std::vector<Entry> ReadEntries(const json& list) {
  Expect(list.is_array());
  std::vector<Entry> entries;
  // A wrong shape or a path that is no string makes the JSON library throw, which Decode catches.
  for (const json& entry : list) entries.push_back({entry.at(0), ReadValue(entry.at(1))});
  return entries;
}

// `last` has to be the enum's highest member; beyond it a number is refused before the cast.
template <class Enum>
Enum ReadMember(const json& number, Enum last) {
  const std::int64_t member = ReadNumber(number);
  Expect(member >= 0 && member <= static_cast<int>(last));
  return static_cast<Enum>(member);
}

std::string ReadBytes(const json& text) {
  auto bytes = FromBase64(text.get_ref<const std::string&>());
  Expect(bytes.has_value());
  return std::move(*bytes);
}

Request ReadRequest(std::string_view message, Fault& fault) {
  // Stops at the first node too many, before a small message has become a large tree.
  std::size_t nodes = 0;
  const json fields = json::parse(message, [&](int, json::parse_event_t, json&) {
    Expect(++nodes <= kMaxRequestNodes, "The message has too many parts");
    return true;
  });
  Request request;
  request.id = ReadNumber(fields.at("id"));
  // Noted as soon as it is known, so that a fault in a later field can still be matched to its
  // request.
  fault.id = request.id;
  request.operation = ReadMember(fields.at("operation"), kLastOperation);
  request.token = fields.at("token");
  request.target = fields.at("target");
  request.value = ReadValue(fields.at("value"));
  request.secret = fields.at("secret");
  request.bytes = ReadBytes(fields.at("bytes"));
  request.parameters = ReadEntries(fields.at("parameters"));
  return request;
}

Packet ReadPacket(std::string_view message) {
  const json fields = json::parse(message);
  Packet packet;
  packet.kind = ReadMember(fields.at("kind"), Packet::Kind::resync);
  packet.id = ReadNumber(fields.at("id"));
  packet.entries = ReadEntries(fields.at("entries"));
  packet.text = fields.at("text");
  packet.bytes = ReadBytes(fields.at("bytes"));
  // An empty path is allowed: it stands for the target itself, as paths here may be relative.
  for (const Entry& entry : packet.entries) Expect(entry.path.empty() || IsValidPath(entry.path));
  if (const auto error = fields.find("error"); error != fields.end()) {
    packet.error = Error{ReadMember(error->at("code"), kLastErrorCode), error->at("message")};
  }
  if (const auto account = fields.find("account"); account != fields.end()) {
    packet.account = Account{account->at("id"), account->at("name"), account->at("email"), account->at("guest")};
    Expect(IsValidUserId(packet.account->UserId));
  }
  return packet;
}

template <class T>
std::optional<T> Decode(const std::function<T()>& read, std::string_view message, std::string& reason) {
  // Measured on the raw text, before the parser builds anything from it.
  if (JsonDepth(message) > kMaxDepth) {
    reason = "The message is nested too deeply";
    return std::nullopt;
  }
  try {
    return read();
  } catch (const json::exception&) {
    reason = "The message is no JSON object of the expected fields";
  } catch (const Malformed& malformed) {
    reason = malformed.reason;
  }
  return std::nullopt;
}

}  // namespace

std::string Encode(const Request& request) {
  json fields;
  fields["id"] = request.id;
  // Enums travel as their numbers, so reordering the members would change the protocol.
  fields["operation"] = request.operation;
  fields["token"] = request.token;
  fields["target"] = request.target;
  fields["value"] = ToJson(request.value);
  fields["secret"] = request.secret;
  fields["bytes"] = ToBase64(request.bytes);
  fields["parameters"] = ToJson(request.parameters);
  return Dump(fields);
}

std::string Encode(const Packet& packet) { return IdPart(packet.id) + WithoutId(packet); }

// Doubled braces are fmt's escape: id 7 gives {"id":7, and the comma is right because the other
// part has fields in every case.
std::string IdPart(std::int64_t id) { return fmt::format(R"({{"id":{},)", id); }

std::string WithoutId(const Packet& packet) {
  json fields;
  fields["kind"] = packet.kind;
  fields["entries"] = ToJson(packet.entries);
  fields["text"] = packet.text;
  fields["bytes"] = ToBase64(packet.bytes);
  if (packet.error) fields["error"] = {{"code", packet.error->code}, {"message", packet.error->message}};
  if (const auto& account = packet.account) {
    fields["account"] = {{"id", account->UserId},
                         {"name", account->DisplayName},
                         {"email", account->Email},
                         {"guest", account->IsAnonymous}};
  }
  return Dump(fields).substr(1);  // After the brace, which the id part opens.
}

std::optional<Request> DecodeRequest(std::string_view message, Fault* fault) {
  Fault found;
  auto request = Decode<Request>([&] { return ReadRequest(message, found); }, message, found.reason);
  // Filled on success too, then with the id.
  if (fault) *fault = std::move(found);
  return request;
}

std::optional<Packet> DecodePacket(std::string_view message) {
  std::string reason;
  return Decode<Packet>([&] { return ReadPacket(message); }, message, reason);
}

}  // namespace pg::backend::wire
