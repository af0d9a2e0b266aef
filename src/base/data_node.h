#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pg {

// A mistake in a data file. The message names the file and the field, or the line of a syntax error.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value of a JSON data file that knows where it stands. Reading it as the wrong kind throws `DataError`.
//
//   const DataNode chest = DataNode::Load(file)["chests"].Items()[0];
//   int price = chest["price"].Int();        // Required.
//   float rate = chest["rate"].Float(1);     // Optional.
class DataNode {
 public:
  static DataNode Load(const std::filesystem::path& file);
  static DataNode Parse(std::string_view text, std::string fileName);

  // False for an absent field and for null.
  explicit operator bool() const { return value != nullptr; }

  // A field of an absent node is absent too.
  DataNode operator[](std::string_view field) const;

  // An absent node has no items and no fields. Fields come sorted by name.
  std::vector<DataNode> Items() const;
  std::vector<std::pair<std::string, DataNode>> Fields() const;

  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsRecord() const;

  bool Bool() const;
  int Int() const;
  int64_t Int64() const;
  float Float() const;
  double Double() const;
  std::string Text() const;

  bool Bool(bool fallback) const { return value ? Bool() : fallback; }
  int Int(int fallback) const { return value ? Int() : fallback; }
  float Float(float fallback) const { return value ? Float() : fallback; }
  std::string Text(std::string_view fallback) const { return value ? Text() : std::string(fallback); }

  std::vector<int> Ints() const;
  std::vector<float> Floats() const;
  std::vector<std::string> Texts() const;

  // The position of this text among `names`, which suits an enumeration.
  size_t OneOf(std::span<const std::string_view> names) const;
  size_t OneOf(std::initializer_list<std::string_view> names) const { return OneOf(std::span(names)); }

  // Catches misspelt optional fields.
  void AllowOnly(std::span<const std::string_view> fields) const;
  void AllowOnly(std::initializer_list<std::string_view> fields) const { AllowOnly(std::span(fields)); }

  // For the rules that only the reader knows.
  [[noreturn]] void Fail(std::string_view problem) const;
  void Require(bool condition, std::string_view problem) const {
    if (!condition) Fail(problem);
  }

  // "forest.json: holes[2].tee"
  const std::string& Where() const { return where; }
  const nlohmann::json& Json() const;

 private:
  DataNode(std::shared_ptr<const nlohmann::json> value, std::string where)
      : value(std::move(value)), where(std::move(where)) {}

  DataNode Child(const nlohmann::json* child, std::string childWhere) const;

  std::shared_ptr<const nlohmann::json> value;  // Keeps the whole document alive.
  std::string where;
};

}  // namespace pg
