/*
 * Turns paths of the tree into reads and writes of the store, and keeps the name index and the
 * notices in step with them. Set and Remove both call Clear first, which has to read the old value
 * to find whose index entries to drop. The index lies in the records table twice: from a folded
 * name to its spellings and their holders, and from a user id to the names it holds.
 */
#include "backend/service/database.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/client/names.h"
#include "backend/client/paths.h"

namespace pg::backend {
namespace {

// The name, if `path` is an entry of the registry.
std::optional<std::string> RegisteredName(const std::string& path) {
  const auto keys = SplitPath(path);
  if (keys.size() != 2 || keys[0] != paths::Usernames()) return std::nullopt;
  return std::string(keys[1]);
}

const std::string kSpellings = "spellings";
std::string Spellings(const std::string& name) { return kSpellings + '/' + FoldCase(name); }
std::string HeldNames(const std::string& userId) { return "names/" + userId; }

}  // namespace

std::vector<Entry> Database::Read(const std::string& path) {
  // A leaf answers as one entry with an empty path; for an inner node the entries are what lies
  // below it.
  if (auto value = ValueAt(path)) return {{"", std::move(*value)}};
  return store.Below(Table::tree, path);
}

void Database::Set(const std::string& path, const Value& value) {
  Clear(path);
  // A leaf that gets a child stops being a leaf.
  for (auto slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    // For "a/b/c" this erases "a" and then "a/b".
    store.Erase(Table::tree, path.substr(0, slash));
  }
  store.Put(Table::tree, path, value);
  if (const auto name = RegisteredName(path)) {
    PutRecord(Spellings(*name) + '/' + *name, value);
    PutRecord(HeldNames(ToText(value)) + '/' + *name, 1);
  }
  notices.push_back({Notice::Kind::change, path});
}

void Database::Remove(const std::string& path) {
  Clear(path);
  store.Erase(Table::tree, path);
  notices.push_back({Notice::Kind::change, path});
}

void Database::Clear(const std::string& path) {
  if (const auto name = RegisteredName(path)) {
    EraseRecord(Spellings(*name) + '/' + *name);
    EraseRecord(HeldNames(TextAt(path)) + '/' + *name);
  }
  store.EraseBelow(Table::tree, path);
}

std::vector<std::string> Database::NamesOf(const std::string& userId) {
  std::vector<std::string> names;
  for (Entry& held : RecordsBelow(HeldNames(userId))) names.push_back(std::move(held.path));
  return names;
}

bool Database::IsNameTaken(const std::string& name, const std::string& userId) {
  // A spelling's record holds its holder's id, so players may change the letter case of their own
  // name.
  return std::ranges::any_of(RecordsBelow(Spellings(name)),
                             [&](const Entry& spelling) { return ToText(spelling.value) != userId; });
}

void Database::ReindexNames() {
  // Only the spellings depend on the folding; the names held are keyed by user id and stay.
  EraseRecord(kSpellings);
  for (const Entry& entry : store.Below(Table::tree, paths::Usernames())) {
    if (const auto name = RegisteredName(paths::Usernames() + '/' + entry.path)) {
      PutRecord(Spellings(*name) + '/' + *name, entry.value);
    }
  }
}

std::optional<std::string> Database::File(const std::string& path) {
  const auto bytes = store.Get(Table::files, path);
  return bytes ? std::optional(ToText(*bytes)) : std::nullopt;
}

void Database::EraseRecord(const std::string& key) {
  store.Erase(Table::records, key);
  store.EraseBelow(Table::records, key);
}

void Database::Push(const std::string& userId, std::string_view topic) {
  notices.push_back({Notice::Kind::push, fmt::format("{}/{}", userId, topic)});
}

}  // namespace pg::backend
