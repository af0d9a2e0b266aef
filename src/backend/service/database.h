#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/client/snapshot.h"
#include "backend/service/mail.h"
#include "backend/service/sign_ins.h"
#include "backend/service/store.h"
#include "base/clock.h"

namespace pg::backend {

// Something that connected devices may have to hear, on whichever process they are.
struct Notice {
  enum class Kind : char { change = 'c', push = 'p' };

  Kind kind = Kind::change;
  std::string path;  // The node that has changed; for a push, "<user id>/<topic>".

  std::string ToText() const { return static_cast<char>(kind) + path; }
  static Notice FromText(const std::string& text) { return {static_cast<Kind>(text.at(0)), text.substr(1)}; }
};

// The store as one transaction sees it, at one instant, with no access rules.
class Database {
 public:
  Database(Store& store, SignIns& signIns, DateTime now) : store(store), signIns(signIns), now(now) {}

  DateTime Now() const { return now; }

  // The tree. Only leaves are stored, which is why empty nodes vanish.
  std::vector<Entry> Read(const std::string& path);
  std::optional<Value> ValueAt(const std::string& path) { return store.Get(Table::tree, path); }
  std::string TextAt(const std::string& path) { return ToText(ValueAt(path).value_or("")); }
  std::int64_t NumberAt(const std::string& path) { return ToNumber(ValueAt(path).value_or(0)).value_or(0); }
  void Set(const std::string& path, const Value& value);
  void Remove(const std::string& path);

  // The registry of names, indexed as it is written.
  std::vector<std::string> NamesOf(const std::string& userId);
  // Whether an account other than `userId` holds the name in any letter case.
  bool IsNameTaken(const std::string& name, const std::string& userId);
  // Indexes the registry afresh, as after a change of the folding.
  void ReindexNames();

  std::optional<std::string> File(const std::string& path);
  void PutFile(const std::string& path, const std::string& bytes) { store.Put(Table::files, path, bytes); }
  void DeleteFile(const std::string& path) { store.Erase(Table::files, path); }

  // The service's own records. An absent one reads as the empty text.
  std::string Record(const std::string& key) { return ToText(store.Get(Table::records, key).value_or("")); }
  std::vector<Entry> RecordsBelow(const std::string& key) { return store.Below(Table::records, key); }
  void PutRecord(const std::string& key, const Value& value) { store.Put(Table::records, key, value); }
  // With everything below it.
  void EraseRecord(const std::string& key);

  void Push(const std::string& userId, std::string_view topic);

  Store& store;
  // Kept across transactions; `signInsChecked` once this one has compared the stamp.
  SignIns& signIns;
  bool signInsChecked = false;
  // What the transaction has to tell once it has committed.
  std::vector<Notice> notices;
  std::vector<Mail> mails;

 private:
  void Clear(const std::string& path);

  DateTime now;
};

}  // namespace pg::backend
