/*
 * Reads JSON through nodes that each carry the path to their place, so that a value of the wrong
 * kind ends in a `DataError` that names it. Parsing makes the root, and indexing and listing make
 * further nodes over the same parsed document. Absence passes along silently until a reader
 * without a fallback needs a value.
 */
#include "base/data_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/files.h"

namespace pg {
namespace {

// The element type follows from what `read` returns. An absent list gives an empty vector, but a
// null item throws as missing.
template <class Read>
auto ReadItems(const DataNode& list, Read read) {
  std::vector<decltype(read(list))> values;
  for (const DataNode& item : list.Items()) values.push_back(read(item));
  return values;
}

}  // namespace

DataNode DataNode::Load(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) throw DataError(fmt::format("{}: cannot be read", file.string()));
  return Parse(*text, file.string());
}

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
  try {
    return {std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), fileName + ":"};
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message quotes the text, which may be a secret.
    const std::string_view before = text.substr(0, error.byte > 0 ? error.byte - 1 : 0);
    throw DataError(fmt::format("{}: line {}: not valid JSON", fileName, std::ranges::count(before, '\n') + 1));
  } catch (const nlohmann::json::out_of_range&) {
    throw DataError(fmt::format("{}: a number is too large", fileName));
  }
}

DataNode DataNode::Child(const nlohmann::json* child, std::string childWhere) const {
  if (!child || child->is_null()) return {nullptr, std::move(childWhere)};
  // Shares ownership of the whole document but points at the child, so a child may outlive the
  // node it came from.
  return {std::shared_ptr<const nlohmann::json>(value, child), std::move(childWhere)};
}

DataNode DataNode::operator[](std::string_view field) const {
  const nlohmann::json* child = nullptr;
  if (value) {
    // Without this check, `find` would find nothing in a text or a number, and a wrong kind would
    // pass for an absent field.
    Require(IsRecord(), "must be a record");
    if (const auto found = value->find(field); found != value->end()) child = &*found;
  }
  // Gives "forest.json: holes" below the root, and a dot further down, as in "forest.json:
  // holes[2].tee".
  return Child(child, fmt::format("{}{}{}", where, where.ends_with(':') ? ' ' : '.', field));
}

std::vector<DataNode> DataNode::Items() const {
  std::vector<DataNode> items;
  if (!value) return items;
  Require(IsList(), "must be a list");
  for (const auto& item : *value) items.push_back(Child(&item, fmt::format("{}[{}]", where, items.size())));
  return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Fields() const {
  std::vector<std::pair<std::string, DataNode>> fields;
  if (!value) return fields;
  Require(IsRecord(), "must be a record");
  for (const auto& field : value->items()) fields.emplace_back(field.key(), (*this)[field.key()]);
  return fields;
}

bool DataNode::IsNumber() const { return value && value->is_number(); }
bool DataNode::IsText() const { return value && value->is_string(); }
bool DataNode::IsList() const { return value && value->is_array(); }
bool DataNode::IsRecord() const { return value && value->is_object(); }

// Turns absence into an error. The typed readers come through here first, so they may use `value`
// directly afterwards.
const nlohmann::json& DataNode::Json() const {
  Require(value != nullptr, "is missing");
  return *value;
}

bool DataNode::Bool() const {
  Require(Json().is_boolean(), "must be true or false");
  return value->get<bool>();
}

int DataNode::Int() const {
  const int64_t number = Int64();
  Require(std::in_range<int>(number), "is too large");
  return static_cast<int>(number);
}

int64_t DataNode::Int64() const {
  Require(Json().is_number_integer(), "must be a whole number");
  // The parser keeps non-negative whole numbers as unsigned, so 9223372036854775808 gets this far
  // and would not survive the conversion below.
  Require(!value->is_number_unsigned() || std::in_range<int64_t>(value->get<uint64_t>()), "is too large");
  return value->get<int64_t>();
}

float DataNode::Float() const {
  const double number = Double();
  // Checked before the cast, as a double beyond the range of float has no defined conversion. 1e39
  // fails here.
  Require(std::abs(number) <= std::numeric_limits<float>::max(), "is too large");
  return static_cast<float>(number);
}

double DataNode::Double() const {
  Require(Json().is_number(), "must be a number");
  return value->get<double>();
}

std::string DataNode::Text() const {
  Require(Json().is_string(), "must be a text");
  return value->get<std::string>();
}

std::vector<int> DataNode::Ints() const {
  return ReadItems(*this, [](const DataNode& item) { return item.Int(); });
}

std::vector<float> DataNode::Floats() const {
  return ReadItems(*this, [](const DataNode& item) { return item.Float(); });
}

std::vector<std::string> DataNode::Texts() const {
  return ReadItems(*this, [](const DataNode& item) { return item.Text(); });
}

// The match is exact, including case. Among "easy" and "hard", the text "hard" gives 1, so the
// order of the names matters to the caller.
size_t DataNode::OneOf(std::span<const std::string_view> names) const {
  const std::string text = Text();
  const auto found = std::ranges::find(names, text);
  if (found == names.end()) Fail(fmt::format("\"{}\" is not one of: {}", text, fmt::join(names, ", ")));
  return static_cast<size_t>(found - names.begin());
}

void DataNode::AllowOnly(std::span<const std::string_view> fields) const {
  for (const auto& [name, field] : Fields()) {
    if (std::ranges::count(fields, name) == 0) field.Fail(fmt::format("is not one of: {}", fmt::join(fields, ", ")));
  }
}

void DataNode::Fail(std::string_view problem) const { throw DataError(fmt::format("{} {}", where, problem)); }

}  // namespace pg
