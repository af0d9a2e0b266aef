/*
 * Builds a tree of nodes from flat entries and reads typed values out of it. The constructor
 * groups the entries by the first step of their paths and hands each group, shortened by that
 * step, to the constructor of a child, until the paths are empty. Text, Int and Int64 convert the
 * stored value only when asked, so a leaf keeps its original type.
 */
#include "backend/client/snapshot.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "backend/client/names.h"
#include "base/log.h"
#include "base/text.h"

namespace pg::backend {
namespace {

// Of a key that is an integer, or a range of two.
std::optional<std::int64_t> FirstNumber(std::string_view key) {
  // The search starts at 1 so that a leading minus counts as a sign: "-5" gives -5, "4-10" gives
  // 4, and "4-x" is no number.
  const std::size_t dash = key.find('-', 1);
  if (dash != std::string_view::npos && !ParseInt64(key.substr(dash + 1))) return std::nullopt;
  return ParseInt64(key.substr(0, dash));
}

// Sorts numbers before everything else.
std::pair<bool, std::int64_t> Rank(std::optional<std::int64_t> number) { return {!number, number.value_or(0)}; }

}  // namespace

std::string ToText(const Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : std::to_string(std::get<std::int64_t>(value));
}

std::optional<std::int64_t> ToNumber(const Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? ParseInt64(*text) : std::get<std::int64_t>(value);
}

Snapshot::Snapshot(std::string ownKey, const std::vector<Entry>& entries, Order order) : key(std::move(ownKey)) {
  std::map<std::string, std::vector<Entry>> byChild;
  for (const Entry& entry : entries) {
    const std::size_t slash = entry.path.find('/');
    if (entry.path.empty()) {
      value = entry.value;
    } else {
      // Entry "a/b" reaches child "a" as "b", and entry "a" reaches it with an empty path, which
      // sets the child's own value.
      const std::string rest = slash == std::string::npos ? "" : entry.path.substr(slash + 1);
      byChild[entry.path.substr(0, slash)].push_back({rest, entry.value});
    }
  }
  for (const auto& [childKey, childEntries] : byChild) children.emplace_back(childKey, childEntries);

  // The children are in byte order now, and each stable sort leaves the order before it to break its ties.
  std::ranges::stable_sort(children, {}, [](const Snapshot& child) { return Rank(FirstNumber(child.key)); });
  if (order == Order::byKey) return;
  std::ranges::stable_sort(children, {}, [](const Snapshot& child) {
    const auto number = child.value ? ToNumber(*child.value) : std::nullopt;
    // A number's second part is empty, so equal numbers keep their key order. A child without a
    // value has an empty text and comes after the numbers but before non-empty texts.
    return std::pair(Rank(number), number ? std::string() : child.Text());
  });
}

std::string Snapshot::Text() const { return value ? ToText(*value) : std::string(); }

std::optional<std::int64_t> Snapshot::Int64() const {
  if (!value) return std::nullopt;
  const auto number = ToNumber(*value);
  if (!number) LogWarning("Skipped the value of \"{}\": it is not a number", key);
  return number;
}

std::optional<int> Snapshot::Int() const {
  const auto number = Int64();
  if (!number) return std::nullopt;
  if (std::in_range<int>(*number)) return static_cast<int>(*number);
  LogWarning("Skipped the value of \"{}\": it is too large", key);
  return std::nullopt;
}

const Snapshot& Snapshot::Child(std::string_view path) const {
  // Static, so that the returned reference outlives the call. Any other result belongs to this
  // snapshot and must not outlive it.
  static const Snapshot absent;
  const Snapshot* node = this;
  for (const std::string_view step : SplitPath(path)) {
    // A linear search, because the children may be sorted by value.
    const auto child = std::ranges::find(node->children, step, &Snapshot::key);
    if (child == node->children.end()) return absent;
    node = &*child;
  }
  return *node;
}

}  // namespace pg::backend
