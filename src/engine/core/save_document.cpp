/*
 * Turns a document of typed values into versioned JSON text, gzipped on request, and back. Each
 * value becomes an object with one member, whose key names the type, so the `Write` and `Read`
 * overloads must mirror each other. While decoding, a failed check throws `Malformed` and the JSON
 * library throws its own exceptions. `DecodeSave` turns both into an empty result, so a half-read
 * document never gets out.
 */
#include "engine/core/save_document.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/gzip.h"
#include "base/json_depth.h"

// {"version": 1, "values": {"currentCoins": {"int": 120}, "0 - CurvePositionX": {"curve": [[0, 0], [0.1, 0.25]]}}}
namespace pg {
namespace {

// Floats print in their own shortest form: 0.1, not 0.10000000149.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, int64_t, uint64_t, float>;

constexpr int kVersion = 1;
constexpr int kMaxDepth = 6;
constexpr int64_t kMaxMilliseconds = 253'402'300'800'000;  // The year 10000; differences of times cannot overflow.

// In the order of `SaveValue`.
constexpr std::array<std::string_view, std::variant_size_v<SaveValue>> kTypeNames{
    "bool", "int", "float", "text", "time", "curve", "bools", "ints", "floats", "texts", "times", "records"};

struct Malformed {};

void Require(bool condition) {
  if (!condition) throw Malformed();
}

template <class T>
Json Write(const T& value) {
  return value;
}

// JSON has no word for these, and one of them must not cost the whole file.
Json Write(float value) { return std::isfinite(value) ? value : 0.f; }

// Clamped to the range that `Read` accepts, so that an extreme time cannot make the whole file
// unreadable.
Json Write(DateTime time) { return std::clamp(ToUnixMilliseconds(time), -kMaxMilliseconds, kMaxMilliseconds); }

// A key with two zero tangents is stored as two numbers, any other as four. On reading, two
// numbers leave the tangents as `Keyframe{}` sets them.
Json Write(const Keyframe& key) {
  if (key.inTangent == 0 && key.outTangent == 0) return Json::array({Write(key.time), Write(key.value)});
  return Json::array({Write(key.time), Write(key.value), Write(key.inTangent), Write(key.outTangent)});
}

template <class T>
Json Write(const std::vector<T>& items) {
  Json list = Json::array();
  for (const T& item : items) list.push_back(Write(item));
  return list;
}

Json Write(const Curve& curve) { return Write(curve.keys); }

int64_t ReadInteger(const Json& json, int64_t low, int64_t high) {
  // A large unsigned number must be refused before the conversion: 18446744073709551615 would turn
  // into -1 and pass the range check below.
  Require(json.is_number_integer() && (!json.is_number_unsigned() || std::cmp_less_equal(json.get<uint64_t>(), high)));
  const auto value = json.get<int64_t>();
  Require(value >= low && value <= high);
  return value;
}

// For the types that the library converts itself; it throws when the JSON holds another type.
template <class T>
void Read(const Json& json, T& value) {
  json.get_to(value);
}

void Read(const Json& json, int& value) { value = static_cast<int>(ReadInteger(json, INT32_MIN, INT32_MAX)); }

void Read(const Json& json, float& value) {
  Require(json.is_number());
  value = json.get<float>();  // The parser refuses what does not fit.
}

void Read(const Json& json, DateTime& time) {
  time = FromUnixMilliseconds(ReadInteger(json, -kMaxMilliseconds, kMaxMilliseconds));
}

void Read(const Json& json, Keyframe& key) {
  Require(json.is_array() && (json.size() == 2 || json.size() == 4));
  const std::array fields{&key.time, &key.value, &key.inTangent, &key.outTangent};
  for (size_t i = 0; i < json.size(); ++i) Read(json[i], *fields[i]);
}

template <class T>
void Read(const Json& json, std::vector<T>& items) {
  Require(json.is_array());
  for (const Json& element : json) {
    T item{};
    Read(element, item);
    items.push_back(std::move(item));
  }
}

void Read(const Json& json, Curve& curve) {
  Read(json, curve.keys);
  // Equal times pass, but keys at 0, 0.5, 0.2 are refused.
  Require(std::ranges::is_sorted(curve.keys, {}, &Keyframe::time));
}

// Tries the type names one by one at compile time, because the variant's alternative must be a
// constant. "ints" matches at index 7 and so creates a `std::vector<int>`; a name that matches
// none ends in `Malformed`.
template <size_t kIndex = 0>
SaveValue ReadValue(std::string_view type, const Json& json) {
  if constexpr (kIndex == kTypeNames.size()) {
    throw Malformed();
  } else {
    if (type != kTypeNames[kIndex]) return ReadValue<kIndex + 1>(type, json);
    SaveValue value(std::in_place_index<kIndex>);
    Read(json, std::get<kIndex>(value));
    return value;
  }
}

SaveDocument ReadDocument(std::string_view text) {
  // Measured on the raw text, so that deep nesting is refused before the parser builds a tree from
  // it.
  Require(JsonDepth(text) <= kMaxDepth);
  const Json json = Json::parse(text);
  // `at` throws when a key is absent. The `[]` below has no such check on a constant object, so it
  // relies on this line.
  Require(json.at("version") == kVersion && json.at("values").is_object());
  SaveDocument document;
  for (const auto& [key, typed] : json["values"].get_ref<const Json::object_t&>()) {
    Require(typed.is_object() && typed.size() == 1);
    document.values.emplace(key, ReadValue(typed.begin().key(), typed.front()));
  }
  return document;
}

}  // namespace

void SaveDocument::Set(std::string_view key, SaveValue value) { values[std::string(key)] = std::move(value); }

std::string EncodeSave(const SaveDocument& document, Compression compression) {
  Json values = Json::object();
  for (const auto& [key, value] : document.values) {
    // The variant's index picks the name: an `int` has index 1 and is stored under "int".
    values[key][kTypeNames[value.index()]] = std::visit([](const auto& typed) { return Write(typed); }, value);
  }
  const Json json{{"version", kVersion}, {"values", std::move(values)}};
  const bool plain = compression == Compression::none;
  // Invalid UTF-8 in a text is replaced; the library's default would throw and lose the whole
  // save.
  const std::string text = json.dump(plain ? 1 : -1, ' ', false, Json::error_handler_t::replace);
  return plain ? text : Gzip(text);
}

std::optional<SaveDocument> DecodeSave(std::string_view bytes, Compression compression) {
  // `bytes` is pointed at this buffer below, so it has to live until the document is read.
  std::optional<std::string> inflated;
  if (compression == Compression::gzip) {
    inflated = Gunzip(bytes, kMaxSaveBytes);
    if (!inflated) return std::nullopt;
    bytes = *inflated;
  }
  if (bytes.size() > kMaxSaveBytes) return std::nullopt;
  try {
    return ReadDocument(bytes);
  } catch (const Malformed&) {
    return std::nullopt;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

}  // namespace pg
