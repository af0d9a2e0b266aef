#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/clock.h"
#include "engine/core/curve.h"

namespace pg {

// The fields of one item of a list of records.
using SaveRecord = std::map<std::string, std::string>;

using SaveValue =
    std::variant<bool, int, float, std::string, DateTime, Curve, std::vector<bool>, std::vector<int>,
                 std::vector<float>, std::vector<std::string>, std::vector<DateTime>, std::vector<SaveRecord>>;

// The contents of a save file: typed values by key. An enumeration is kept as its number.
struct SaveDocument {
  std::map<std::string, SaveValue, std::less<>> values;

  bool Has(std::string_view key) const { return values.contains(key); }

  // Nothing when the key is absent or holds another type.
  template <class T>
  std::optional<T> Find(std::string_view key) const {
    using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
    const auto found = values.find(key);
    const Stored* value = found == values.end() ? nullptr : std::get_if<Stored>(&found->second);
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
  }

  template <class T>
  T Load(std::string_view key, T fallback = {}) const {
    return Find<T>(key).value_or(std::move(fallback));
  }

  template <class T>
  void Save(std::string_view key, const T& value) {
    if constexpr (std::is_enum_v<T>) {
      Set(key, static_cast<int>(value));
    } else {
      Set(key, value);
    }
  }

  void Delete(std::string_view key) { values.erase(std::string(key)); }

  bool operator==(const SaveDocument&) const = default;

 private:
  void Set(std::string_view key, SaveValue value);
};

enum class Compression { none, gzip };

// The most that a save file may hold, after inflating.
inline constexpr size_t kMaxSaveBytes = size_t{4} << 20;

// Versioned JSON.
std::string EncodeSave(const SaveDocument& document, Compression compression);

// Safe on any bytes. Gives nothing unless size, version and types are right, every number is finite and the keys of
// every curve are in order of time.
std::optional<SaveDocument> DecodeSave(std::string_view bytes, Compression compression);

}  // namespace pg
