#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pg::backend {

// What one leaf of the tree holds.
using Value = std::variant<std::int64_t, std::string>;

// A number as plain decimal text; a text as it is.
std::string ToText(const Value& value);
// A number, or a text that is one.
std::optional<std::int64_t> ToNumber(const Value& value);

// A leaf and its path below some node. The node's own value has the empty path.
struct Entry {
  std::string path;
  Value value;
  bool operator==(const Entry&) const = default;
};

// Keys: integers and ranges such as "4-10" first, by (first) number, then the rest byte by byte.
// Values: numbers ascending, then texts; ties by key.
enum class Order { byKey, byValue };

// A copy of one node of the tree with everything below it.
class Snapshot {
 public:
  Snapshot() = default;
  // `order` applies to the node's own children; deeper levels are ordered by key.
  Snapshot(std::string key, const std::vector<Entry>& entries, Order order = Order::byKey);

  const std::string& Key() const { return key; }
  bool Exists() const { return value || !children.empty(); }
  bool HasValue() const { return value.has_value(); }

  // Empty for a node without a value of its own.
  std::string Text() const;
  // Nothing for a node without a value. A value that is no such number is logged and gives nothing too.
  std::optional<int> Int() const;
  std::optional<std::int64_t> Int64() const;

  const std::vector<Snapshot>& Children() const { return children; }
  // Follows a relative path such as "Text/title". An absent child is a snapshot that does not exist.
  const Snapshot& Child(std::string_view path) const;
  bool HasChild(std::string_view path) const { return Child(path).Exists(); }

  bool operator==(const Snapshot&) const = default;

 private:
  std::string key;
  std::optional<Value> value;
  std::vector<Snapshot> children;
};

}  // namespace pg::backend
